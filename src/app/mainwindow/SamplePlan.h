#pragma once

#include <filesystem>

namespace plandera {

class Prompter;
class TRecs;

// The small sample plan the first run shows ("Data/Startup.Pln"): the outline of a house with
// an inner wall line, drawn at the USA default drawing area.
void BuildSamplePlan(TRecs& plan);

// Writes the sample plan with the program's plan writer when the file is missing. Answers
// whether the file exists afterwards.
bool EnsureSamplePlan(const std::filesystem::path& path, Prompter& prompter);

}  // namespace plandera
