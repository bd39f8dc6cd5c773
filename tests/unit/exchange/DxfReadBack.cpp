/*
 * Reads a DXF file back through dxflib, which calls the overridden add methods in file order while
 * DxfContents gathers each entity with its current layer and line type. Count tallies entities per
 * layer, and vertices attach to the polyline read just before them. The box helper and the ezdxf
 * runners serve the tests that check the exported files.
 */
#include "unit/exchange/DxfReadBack.h"

#include <dl_dxf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace plandera::test {

DxfBox LinesAndPolylinesBox(const DxfContents& contents) {
  std::vector<std::pair<double, double>> points;
  for (const DL_LineData& line : contents.lines) {
    points.emplace_back(line.x1, line.y1);
    points.emplace_back(line.x2, line.y2);
  }
  for (const DxfContents::Polyline& polyline : contents.polylines) {
    points.insert(points.end(), polyline.vertices.begin(), polyline.vertices.end());
  }
  if (points.empty()) {
    return {};
  }
  // Seeding with the first point rather than zeros keeps a plan lying wholly at positive
  // coordinates from stretching the box to the origin.
  DxfBox box{points[0].first, points[0].second, points[0].first, points[0].second};
  for (const auto& [x, y] : points) {
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
  }
  return box;
}

void DxfContents::Count() {
  // getAttributes holds the attributes of the entity being read, so this must run inside its add
  // callback; vertices and layers are not counted.
  ++entitiesOnLayer[getAttributes().getLayer()];
}

void DxfContents::addLayer(const DL_LayerData& data) {
  layers.push_back(data.name);
}

void DxfContents::addLine(const DL_LineData& data) {
  lines.push_back(data);
  lineTypesOfLines.push_back(getAttributes().getLinetype());
  Count();
}

void DxfContents::addPolyline(const DL_PolylineData& data) {
  // Bit 1 of the polyline flags marks a closed polyline; the vertices follow through addVertex.
  polylines.push_back({getAttributes().getLayer(), getAttributes().getLinetype(), (data.flags & 1) != 0, {}});
  Count();
}

void DxfContents::addVertex(const DL_VertexData& data) {
  // A vertex read before any polyline is dropped.
  if (!polylines.empty()) {
    polylines.back().vertices.emplace_back(data.x, data.y);
  }
}

void DxfContents::addCircle(const DL_CircleData&) {
  ++circles;
  Count();
}

void DxfContents::addArc(const DL_ArcData&) {
  ++arcs;
  Count();
}

void DxfContents::addEllipse(const DL_EllipseData&) {
  ++ellipses;
  Count();
}

void DxfContents::addText(const DL_TextData& data) {
  texts.push_back(
      {getAttributes().getLayer(), data.text, data.style, data.apx, data.apy, data.height, data.angle});
  Count();
}

void DxfContents::addHatch(const DL_HatchData&) {
  ++hatches;
  Count();
}

std::vector<std::string> DxfContents::PlanLayers() const {
  std::vector<std::string> names;
  for (const std::string& name : layers) {
    if (name != "0") {
      names.push_back(name);
    }
  }
  return names;
}

bool ReadDxf(const std::string& path, DxfContents& contents) {
  DL_Dxf dxf;
  return dxf.in(path, &contents);
}

namespace {

std::string Run(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) {
    return output;
  }
  std::array<char, 4096> buffer{};
  // Output lines longer than the buffer come back in pieces and are joined in order.
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
    output += buffer.data();
  }
  return output;
}

}  // namespace

bool HaveEzdxf() {
  // Only output that starts with "yes" counts, so a failed import prints nothing that matches.
  return Run("/usr/bin/python3 -c 'import ezdxf; print(\"yes\")' 2>/dev/null").find("yes") == 0;
}

std::string EzdxfAudit(const std::string& path) {
  // stderr goes into the text too, so the audit's error report is returned.
  return Run("/usr/bin/python3 -m ezdxf audit '" + path + "' 2>&1");
}

}  // namespace plandera::test
