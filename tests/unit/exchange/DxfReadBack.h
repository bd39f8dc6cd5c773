#pragma once

#include <dl_creationadapter.h>

#include <map>
#include <string>
#include <vector>

namespace plandera::test {

// What a DXF file holds, as dxflib reads it back: the layers, and the entities with the
// layer and line type each was written on.
struct DxfContents : DL_CreationAdapter {
  struct Polyline {
    std::string layer;
    std::string lineType;
    bool closed = false;
    std::vector<std::pair<double, double>> vertices;
  };
  struct Text {
    std::string layer;
    std::string text;
    std::string style;
    double x = 0;
    double y = 0;
    double height = 0;
    double angle = 0;  // radians
  };
  std::vector<std::string> layers;
  std::vector<DL_LineData> lines;
  std::vector<std::string> lineTypesOfLines;
  std::vector<Polyline> polylines;
  std::vector<Text> texts;
  std::map<std::string, int> entitiesOnLayer;
  int circles = 0;
  int arcs = 0;
  int ellipses = 0;
  int hatches = 0;

  void addLayer(const DL_LayerData& data) override;
  void addLine(const DL_LineData& data) override;
  void addPolyline(const DL_PolylineData& data) override;
  void addVertex(const DL_VertexData& data) override;
  void addCircle(const DL_CircleData& data) override;
  void addArc(const DL_ArcData& data) override;
  void addEllipse(const DL_EllipseData& data) override;
  void addText(const DL_TextData& data) override;
  void addHatch(const DL_HatchData& data) override;

  // The layers other than "0".
  std::vector<std::string> PlanLayers() const;

 private:
  void Count();
};

// The box around every line end and polyline vertex read; all zero when there is none.
struct DxfBox {
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;
  double Width() const { return maxX - minX; }
  double Height() const { return maxY - minY; }
};
DxfBox LinesAndPolylinesBox(const DxfContents& contents);

// Reads a DXF file; false when dxflib cannot open it.
bool ReadDxf(const std::string& path, DxfContents& contents);

// Whether /usr/bin/python3 has ezdxf; the output of `ezdxf audit FILE` otherwise.
bool HaveEzdxf();
std::string EzdxfAudit(const std::string& path);

}  // namespace plandera::test
