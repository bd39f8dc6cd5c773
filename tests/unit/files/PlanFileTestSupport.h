#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/PlnRec.h"
#include "core/model/Recs.h"

namespace plandera::test {

// A line element on a layer.
TPlnRec LineRecord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& layer = "Base Layer");
// A text element.
TPlnRec TextRecord(const std::string& text, const std::string& layer = "Base Layer");
// A pre-drawn figure element at its stored size, unturned, black, its box centred on (x, y).
TPlnRec FigureRecord(int32_t key, int32_t index, int32_t x, int32_t y,
                     const std::string& layer = "Base Layer");
// A picture element linked to a path (stored as given, bytes included).
TPlnRec PictureRecord(const std::string& pathBytes);

// Appends copies of the records to a plan.
void AddRecords(TRecs& plan, const std::vector<TPlnRec>& records);

// A whole file's bytes, and writing bytes as a whole file.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// The bytes of a plan file: a header with the given drawing-area values, then the records.
std::vector<uint8_t> PlanFileBytes(int32_t drawArea, int32_t zoomOut, const std::vector<TPlnRec>& records);

// The records of a plan in order.
std::vector<TPlnRec> Records(const TRecs& plan);

bool SameBytes(const TPlnRec& a, const TPlnRec& b);

}  // namespace plandera::test
