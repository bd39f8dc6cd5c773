/*
 * Builds TPlnRec element records for the render tests. NewElement fills the fields every element
 * shares; Line, Box and PolygonRec add geometry; OnLayer changes the layer name. Add appends a
 * copy to a TRecs and registers its layer name in the plan's layers.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"
#include "core/model/Recs.h"

namespace plandera::test {

// Element records as the tools make them, for renderer tests.
inline TPlnRec NewElement(uint8_t task, int32_t color = 0, int32_t width = 1, uint8_t style = 0) {
  // Starts from BlankRecord, so fields not set here keep their blank values.
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.ln.width = width;
  rec.ln.Style = style;
  rec.ln.Mode = 4;
  rec.ln.color = color;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.Fill.Index = -1;
  return rec;
}

inline TPlnRec Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color = 0, int32_t width = 1,
                    uint8_t style = 0) {
  TPlnRec rec = NewElement(dtLine, color, width, style);
  rec.BegPt = {x1, y1};
  rec.EndPt = {x2, y2};
  return rec;
}

// A rectangle (or hide area) with its corners relative to BegPt.
inline TPlnRec Box(uint8_t task, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color = 0) {
  TPlnRec rec = NewElement(task, color);
  rec.BegPt = {x, y};
  // EndPt is the absolute opposite corner, while Points holds the corners relative to BegPt.
  rec.EndPt = {x + w, y + h};
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {w, 0};
  rec.Points.pts[2] = {w, h};
  rec.Points.pts[3] = {0, h};
  rec.Points.numpts = 4;
  return rec;
}

// A polygon through BegPt + the relative vertices.
inline TPlnRec PolygonRec(int32_t x, int32_t y, std::initializer_list<TPoint32> vertices, int32_t color = 0) {
  TPlnRec rec = NewElement(dtPolygon, color);
  rec.BegPt = {x, y};
  int n = 0;
  for (const TPoint32& v : vertices) {
    rec.Points.pts[n++] = v;
  }
  rec.Points.numpts = static_cast<uint8_t>(n);
  // EndPt is the absolute position of the last vertex.
  rec.EndPt = {x + rec.Points.pts[n - 1].X, y + rec.Points.pts[n - 1].Y};
  return rec;
}

inline TPlnRec OnLayer(TPlnRec rec, const std::string& layer) {
  rec.Layer.Lname.SetBytes(layer);
  return rec;
}

inline void Add(TRecs& plan, const TPlnRec& rec) {
  plan.Append(std::make_unique<TRecObj>(rec));
  // Registers the record's layer name with the plan's layers.
  plan.Layers().RegisterName(rec.Layer.Lname.Bytes());
}

}  // namespace plandera::test
