#pragma once

namespace plandera {

// The DXF versions the export writes: "version 2000" (AC1015) and "version 12 (R12)" (AC1009).
enum class TDxfVersion { Dxf2000, R12 };

// What the DXF options dialog chose; the defaults are the dialog's.
struct TDxfExportOptions {
  TDxfVersion Version = TDxfVersion::Dxf2000;
  // "Export Each Layer to a Corresponding DXF Layer" (else the entire plan on one DXF layer).
  bool EachLayer = false;
  // "Export All Layers" (else visible layers only); read only with EachLayer.
  bool AllLayers = false;
  // "Export Hidden Text Elements" / "Export Hidden Dimensions": draw them although the
  // window's display switch hides them.
  bool HiddenText = false;
  bool HiddenDims = false;
};

}  // namespace plandera
