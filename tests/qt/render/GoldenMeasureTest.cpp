#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "GoldenImage.h"
#include "core/elements/WallDrawing.h"
#include "core/measure/MeasureTools.h"
#include "core/model/Recs.h"
#include "core/render/RenderContext.h"
#include "core/tools/ToolEngine.h"
#include "core/units/DrawingUnits.h"
#include "core/view/ViewState.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::CountColour;

constexpr ColorRef kLime = RGBColor(0, 255, 0);

TEST(GoldenMeasure, MeasuredAreaIsHatchedAndLabelled) {
  QImage image(240, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  TRecs plan;
  TRenderContext render;
  render.Zoom = 32;
  render.Drawers = &PlanElementDrawers();
  ViewState view;
  view.Zoom = 32;
  DrawingUnits units;
  TToolEnvironment env;
  env.Plan = &plan;
  env.Surface = &surface;
  env.Render = &render;
  env.View = &view;
  env.Units = &units;
  TToolEngine engine(env);
  auto total = std::make_shared<TAreaTotal>();
  RegisterMeasureTools(engine, total);
  ASSERT_TRUE(StartAreaCalculation(engine));
  // An L-shaped room of 160 x 120 pixels less a corner of 80 x 60: 14400 square pixels.
  const PixelPoint corners[] = {{40, 30}, {200, 30}, {200, 90}, {120, 90}, {120, 150}, {40, 150}, {40, 150}};
  for (PixelPoint p : corners) {
    TPointerEvent event;
    event.Pixel = p;
    engine.Move(event);
    engine.Press(event);
    engine.Release(event);
  }
  EXPECT_NEAR(total->Total, 14400.0 / 144.0, 1e-9);
  // The marks and legs drawn with the inverting pen are gone; what stays is lime (outline
  // and hatch) and black (the texts), nothing red.
  EXPECT_EQ(CountColour(image, RGBColor(255, 0, 0)), 0);
  EXPECT_GT(CountColour(image, kLime), 600);
  EXPECT_GT(CountColour(image, kBlack), 50);
  EXPECT_EQ(FromQRgb(image.pixel(200, 60)), kLime);  // on the outline
  EXPECT_EQ(FromQRgb(image.pixel(20, 20)), kWhite);  // outside
  EXPECT_EQ(test::CompareWithGolden(image, "measure", "area-hatch.png"), "");
}

}  // namespace
}  // namespace plandera
