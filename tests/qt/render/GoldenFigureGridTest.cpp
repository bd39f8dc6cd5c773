#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GoldenImage.h"
#include "core/elements/WallDrawing.h"
#include "core/figures/DrawFigure.h"
#include "core/figures/FigLibraryReader.h"
#include "core/figures/LoadFigures.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "qt/surface/QPainterSurface.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

constexpr int kCell = 160;  // pixels
constexpr int kColumns = 6;
constexpr int kRows = 4;

struct Grid {
  const char* file;  // in the build's Figures folder
  int key;
  int zoom;  // plan units per pixel
  const char* golden;
};

std::unique_ptr<TFigLibrary> ShippedLibrary(const char* file) {
  std::ifstream in(std::filesystem::path(PLANDERA_FIGURES_DIR) / file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  test::ScriptedPrompter prompter;
  auto library = ReadFigureLibrary(bytes, file, prompter);
  EXPECT_TRUE(prompter.shown().empty());
  return library;
}

// Each figure's records moved so that its box is centred in its cell (no turn, no scale), in
// black, as the library holds them; texts sized as a figure's texts are.
QImage DrawGrid(const TFigLibrary& library, int zoom) {
  TRecs plan;
  for (int i = 0; i < kFiguresPerLibrary; ++i) {
    const TFig& fig = library.Figs[static_cast<size_t>(i)];
    const int32_t cx = ((i % kColumns) * kCell + kCell / 2) * zoom;
    const int32_t cy = ((i / kColumns) * kCell + kCell / 2) * zoom;
    for (TPlnRec rec : fig.Records) {
      const int32_t dx = cx - fig.Width / 2;
      const int32_t dy = cy - fig.Height / 2;
      rec.BegPt = {rec.BegPt.X + dx, rec.BegPt.Y + dy};
      rec.EndPt = {rec.EndPt.X + dx, rec.EndPt.Y + dy};
      plan.Append(std::make_unique<TRecObj>(rec));
    }
  }
  QImage image(kColumns * kCell, kRows * kCell, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  surface.SetPenColor(0xC0C0C0);
  for (int c = 0; c <= kColumns; ++c) {
    surface.MoveTo(c * kCell, 0);
    surface.LineTo(c * kCell, kRows * kCell);
  }
  for (int r = 0; r <= kRows; ++r) {
    surface.MoveTo(0, r * kCell);
    surface.LineTo(kColumns * kCell, r * kCell);
  }
  TRenderContext ctx;
  ctx.Zoom = zoom;
  ctx.DrawingFigure = true;
  ctx.Drawers = &PlanElementDrawers();
  DrawPlan(plan, surface, ctx);
  return image;
}

// The same grid drawn as figures are: DrawFigure at each cell's centre, in black, unturned, at
// the stored size (the plan's redraw of the grid above clears the cell lines away, so none here).
QImage DrawGridAsFigures(const TMasterFigList& figures, int key, int zoom) {
  QImage image(kColumns * kCell, kRows * kCell, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  TRenderContext ctx;
  ctx.Zoom = zoom;
  ctx.RequestedZoom = 32;  // symbols at their stored size
  ctx.Figures = &figures;
  ctx.Drawers = &PlanAndFigureDrawers();
  for (int i = 0; i < kFiguresPerLibrary; ++i) {
    TFigureDrawing figure;
    figure.Key = key;
    figure.Index = i;
    figure.Point = PixelPoint{(i % kColumns) * kCell + kCell / 2, (i / kColumns) * kCell + kCell / 2};
    DrawFigure(surface, ctx, figure);
  }
  return image;
}

TEST(GoldenFigureGrid, FurnitureElectricalAndMiscellaneousSymbols) {
  const Grid grids[] = {
      {"Furniture.fg", 1, 24, "figures-furniture.png"},
      {"Electrical.fg", 10, 5, "figures-electrical.png"},
      {"MiscSymbols.fg", 16, 8, "figures-misc-symbols.png"},
  };
  for (const Grid& grid : grids) {
    const auto library = ShippedLibrary(grid.file);
    ASSERT_TRUE(library) << grid.file;
    ASSERT_EQ(library->Key, grid.key);
    const QImage image = DrawGrid(*library, grid.zoom);
    // Every used cell has ink in it.
    for (int i = 0; i < kFiguresPerLibrary && !library->Figs[static_cast<size_t>(i)].Records.empty(); ++i) {
      const QImage cell =
          image.copy((i % kColumns) * kCell + 1, (i / kColumns) * kCell + 1, kCell - 2, kCell - 2);
      EXPECT_GT(test::CountColour(cell, kBlack), 20) << grid.file << " figure " << i;
    }
    EXPECT_EQ(test::CompareWithRenderGolden(image, grid.golden), "") << grid.golden;
  }
}

TEST(GoldenFigureGrid, DrawFigureDrawsEveryShippedLibraryAsItsRecordsAre) {
  test::TempDir user;
  test::ScriptedPrompter prompter;
  TMasterFigList figures;
  ASSERT_TRUE(LoadFigureLibraries(figures, {user.path(), PLANDERA_FIGURES_DIR}, prompter));
  EXPECT_TRUE(prompter.shown().empty());
  const Grid grids[] = {
      {"Furniture.fg", 1, 24, "figures-furniture.png"},
      {"Electrical.fg", 10, 5, "figures-electrical.png"},
      {"MiscSymbols.fg", 16, 8, "figures-misc-symbols.png"},
  };
  for (const Grid& grid : grids) {
    EXPECT_EQ(test::CompareWithRenderGolden(DrawGridAsFigures(figures, grid.key, grid.zoom), grid.golden), "")
        << grid.golden;
  }
  // Every library: each figure leaves ink in its own cell. PLANDERA_FIGURE_GRIDS names a folder to
  // keep the pictures in for looking at them.
  const char* keep = std::getenv("PLANDERA_FIGURE_GRIDS");
  for (int position = 0; position < figures.Count(); ++position) {
    const TFigLibrary& library = figures.Library(position);
    // A zoom at which the library's largest figure fits its cell.
    int32_t largest = 1;
    for (const TFig& fig : library.Figs) {
      largest = std::max({largest, fig.Width, fig.Height});
    }
    const int zoom = std::max(4, static_cast<int>((largest + kCell - 21) / (kCell - 20)));
    const QImage image = DrawGridAsFigures(figures, library.Key, zoom);
    for (int i = 0; i < kFiguresPerLibrary; ++i) {
      if (library.Figs[static_cast<size_t>(i)].Records.empty()) {
        continue;
      }
      const QImage cell = image.copy((i % kColumns) * kCell + 1, (i / kColumns) * kCell + 1, kCell - 2, kCell - 2);
      EXPECT_GT(test::CountColour(cell, kBlack), 5) << library.Name << " figure " << i;
    }
    if (keep != nullptr) {
      image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/library-%1.png").arg(library.Key));
    }
  }
}

}  // namespace
}  // namespace plandera
