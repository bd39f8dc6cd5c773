/*
 * Describes every setting the file holds as one table of SettingKey records: section, key name,
 * value type, write group, whether it is read at start, the accepted range or list, an optional
 * validator, and an accessor to the TSettings field. Small builder functions fill the record for
 * each kind of key and leave the accessors of the other types null. The table is built once on
 * first use. AllSettingKeys hands it to SettingsFile, which reads and writes through the
 * accessors, and GroupEquals and CopyGroup compare or copy the keys of one group between two
 * TSettings.
 */
#include "core/settings/SettingsKeys.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>
#include <vector>

namespace plandera {
namespace {

// The colour fields are std::int32_t, but Colour takes an int& accessor; this assert lets SETTING
// on a colour member convert to that accessor type.
static_assert(std::is_same_v<std::int32_t, int>, "colours are kept in int settings");

// Colour keys accept 0 through 0xFFFFFF; a larger or negative stored number leaves the field
// unchanged on read.
constexpr int kMaxColour = 0xFFFFFF;
// The only Print Line Boldness values taken from the file: a stored 3 is rejected and 4 is taken.
constexpr std::array<int, 6> kBoldnessValues{0, 2, 4, 6, 8, 10};
constexpr std::array<int, 7> kTextFactorValues{50, 75, 90, 100, 110, 125, 150};

using G = SettingsGroup;

// Min 0 and Max 1 are recorded, but ReadKey reads Bool keys without Accepts, so any integer is
// taken, and any nonzero one counts as true.
SettingKey Bool(const char* section, const char* key, G group, bool& (*ref)(TSettings&),
                bool atStart = true) {
  // Only the accessor that matches the Type is set, so every user must pick the accessor by Type,
  // as ReadKey, KeyText, KeyEquals and CopyKey do.
  return {section, key, KeyType::Bool, group, atStart, 0, 1, {}, nullptr, ref, nullptr, nullptr, nullptr};
}

// The range is inclusive at both ends and is checked by Accepts; passing false for atStart keeps
// the key out of ReadAll.
SettingKey Int(const char* section, const char* key, G group, int& (*ref)(TSettings&), int min, int max,
               bool atStart = true) {
  return {section, key, KeyType::Int, group, atStart, min, max, {}, nullptr, nullptr, ref, nullptr, nullptr};
}

// Min and Max are both 0 and go unused, because a non-empty Allowed list makes Accepts test
// membership only. The span points at namespace-scope arrays, so it stays valid for as long as the
// table.
SettingKey OneOf(const char* section, const char* key, G group, int& (*ref)(TSettings&),
                 std::span<const int> allowed) {
  return {section, key, KeyType::Int, group, true, 0, 0, allowed, nullptr, nullptr, ref, nullptr, nullptr};
}

// The full int range means Accepts never rejects, but ReadKey calls Validate instead whenever it
// is set, so the validator alone decides.
SettingKey Checked(const char* section, const char* key, G group, int& (*ref)(TSettings&),
                   int (*validate)(int, int)) {
  SettingKey entry =
      Int(section, key, group, ref, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  entry.Validate = validate;
  return entry;
}

// The current value is ignored, so an unknown stored tool becomes Line (0) rather than the tool
// held before: 15 stays 15, and 3 gives 0.
int CheckDefaultTool(int stored, int /*current*/) {
  return ValidatedDefaultTool(stored);
}

// The current value is passed on as the fallback, so an unknown stored code such as 7 keeps the
// cursor already in memory, while a stored 1 gives 41.
int CheckDrawingCursor(int stored, int current) {
  return ValidatedDrawingCursor(stored, current);
}

// Every colour key is read at start and written with its group; 0 lies in the range, so a stored 0
// is taken.
SettingKey Colour(const char* section, const char* key, G group, int& (*ref)(TSettings&)) {
  return Int(section, key, group, ref, 0, kMaxColour);
}

// Strings have no range; Min and Max stay 0 and are never checked.
SettingKey Text(const char* section, const char* key, G group, std::string& (*ref)(TSettings&),
                bool atStart = true) {
  return {section, key, KeyType::String, group, atStart, 0, 0, {}, nullptr, nullptr, nullptr, ref, nullptr};
}

// Fonts are never read at start, so both font keys reach memory only through ReadGroup, and a text
// that fails ParseFontSetting keeps the current font.
SettingKey Font(const char* section, const char* key, G group, FontSetting& (*ref)(TSettings&)) {
  return {section, key, KeyType::Font, group, false, 0, 0, {}, nullptr, nullptr, nullptr, nullptr, ref};
}

// The member a key edits, as an accessor function.
#define SETTING(member)        \
  [](TSettings & s) -> auto& { \
    return s.member;           \
  }

// A function-local static, so the table is built once, on the first call, under the language's
// thread-safe initialisation. Its order is the order in which ReadAll, ReadGroup and WriteGroup
// visit the keys.
const std::vector<SettingKey>& KeyTable() {
  static const std::vector<SettingKey> table = [] {
    // The section names as they appear between brackets in the file. A key is looked up by section
    // and name together, so "Drawing Font" in two sections does not clash.
    const char* dim = "DIMENSIONS";
    const char* layers = "LAYERS";
    const char* snap = "SNAP GRID SETTINGS";
    const char* print = "PRINTING";
    const char* dirs = "DIRECTORIES";
    const char* view = "VIEW SETTINGS";
    const char* wall = "WALL SETTINGS";
    const char* win = "WINDOW SETTINGS";
    const char* gen = "GENERAL PREFERENCES";
    const char* draw = "DRAWING OPTIONS";
    const char* paper = "USER PAPER";
    const char* scaled = "SCALED PATTERNS";
    const char* rulers = "RULERS";
    const char* metes = "METES_BOUNDS";
    const char* margins = "PAPER MARGINS";
    // Each entry pairs the file's spelling of a key with its field. Names are used exactly as
    // written, including "Window Fill Patern", "Log Unamed Files" and the trailing blank of
    // "Preferred Speed ", so editing a name changes which key is read and written. Keys sharing a
    // group are written together by WriteGroup: the door keys of [DRAWING OPTIONS] and "Door Dim
    // Font Size" make up G::Doors, while "Line Color" in the same section is a group of its own.
    // Entries ending in false are left out of ReadAll.
    return std::vector<SettingKey>{
        Bool(dim, "Metric Mode", G::Dimensions, SETTING(Dimensions.MetricMode)),
        Int(dim, "USA Dim Type", G::Dimensions, SETTING(Dimensions.UsaDimType), 0, 3),
        Int(dim, "Metric Dim Type", G::Dimensions, SETTING(Dimensions.MetricDimType), 0, 2),
        Int(dim, "Which Dimension Ends", G::Dimensions, SETTING(Dimensions.WhichDimensionEnds), 0, 1),
        Int(dim, "FontSize", G::Dimensions, SETTING(Dimensions.FontSize), 1, 200),
        Text(dim, "Font Name Dim Type", G::Dimensions, SETTING(Dimensions.FontName)),
        Bool(dim, "Bold Font Dim Type", G::Dimensions, SETTING(Dimensions.Bold)),
        Bool(dim, "Italic Font Dim Type", G::Dimensions, SETTING(Dimensions.Italic)),
        Bool(dim, "Inline Vertical Text", G::Dimensions, SETTING(Dimensions.InlineVerticalText)),
        Bool(dim, "Above Line Text", G::Dimensions, SETTING(Dimensions.AboveLineText)),

        Bool(layers, "Use Layers", G::Layers, SETTING(Layers.UseLayers)),
        Bool(layers, "Keep Layers On Paste", G::Layers, SETTING(Layers.KeepLayersOnPaste)),
        Int(layers, "Make New Layers Active", G::Layers, SETTING(Layers.MakeNewLayersActive), 0, 2),

        Bool(snap, "Grid On", G::SnapGrid, SETTING(SnapGrid.GridOn)),
        Bool(snap, "Visible", G::SnapGrid, SETTING(SnapGrid.Visible)),
        Bool(snap, "Auto Spacing", G::SnapGrid, SETTING(SnapGrid.AutoSpacing)),
        Int(snap, "Distance", G::SnapGrid, SETTING(SnapGrid.Distance), 0, 100),
        Int(snap, "Metric Distance", G::SnapGrid, SETTING(SnapGrid.MetricDistance), 0, 100),
        Colour(snap, "Color", G::SnapGrid, SETTING(SnapGrid.Color)),
        Int(snap, "Line Style", G::SnapGrid, SETTING(SnapGrid.LineStyle), 0, 1),
        Bool(snap, "Mark Element Points", G::SnapGrid, SETTING(SnapGrid.MarkElementPoints)),

        OneOf(print, "Print Line Boldness", G::PrintLineBoldness, SETTING(Printing.PrintLineBoldness),
              kBoldnessValues),
        OneOf(print, "Text Size Factor", G::TextSizeFactor, SETTING(Printing.TextSizeFactor),
              kTextFactorValues),
        Bool(print, "Omit Dimensions if no room", G::OmitDimensionsIfNoRoom,
             SETTING(Printing.OmitDimensionsIfNoRoom)),

        Text(dirs, "Open File", G::Directories, SETTING(Directories.OpenFile)),
        Text(dirs, "Save File", G::Directories, SETTING(Directories.SaveFile)),
        Text(dirs, "Clip File", G::Directories, SETTING(Directories.ClipFile)),
        Text(dirs, "Bitmap File", G::Directories, SETTING(Directories.BitmapFile)),
        Text(dirs, "Backup Directory", G::Directories, SETTING(Directories.BackupDirectory)),
        Bool(dirs, "Compress Plans", G::CompressPlans, SETTING(Directories.CompressPlans)),

        Bool(view, "Black and White", G::BlackAndWhite, SETTING(View.BlackAndWhite)),
        Bool(view, "Rulers", G::ViewBars, SETTING(View.Rulers)),
        Bool(view, "Prompt Bar", G::ViewBars, SETTING(View.PromptBar)),
        Bool(view, "Status Bar", G::ViewBars, SETTING(View.StatusBar)),
        Bool(view, "Line Style Bar", G::ViewBars, SETTING(View.LineStyleBar)),

        Int(wall, "Thickness", G::Walls, SETTING(Walls.Thickness), 1, 100),
        Colour(wall, "Fill Color", G::Walls, SETTING(Walls.FillColor)),
        Colour(wall, "Pen Color", G::Walls, SETTING(Walls.PenColor)),
        Int(wall, "Style", G::Walls, SETTING(Walls.Style), 1, 5),
        Int(wall, "Frame Thickness", G::Walls, SETTING(Walls.FrameThickness), 1, 100),
        Int(wall, "Frame Spacing", G::Walls, SETTING(Walls.FrameSpacing), 1, 100),
        Bool(wall, "Solid Outlines", G::Walls, SETTING(Walls.SolidOutlines)),
        Int(wall, "Draw Center Reference Line", G::Walls, SETTING(Walls.DrawCenterReferenceLine), 0, 2),

        Int(win, "Window Outline type", G::Windows, SETTING(Windows.OutlineType), 0, 3),
        Colour(win, "Window Outline Color", G::Windows, SETTING(Windows.OutlineColor)),
        Int(win, "Window Thickness", G::Windows, SETTING(Windows.Thickness), 1, 6),
        Colour(win, "Window Color", G::Windows, SETTING(Windows.Color)),
        Int(win, "Window Fill Patern", G::Windows, SETTING(Windows.FillPattern), 0, 3),
        Bool(win, "Clear Background", G::Windows, SETTING(Windows.ClearBackground)),

        Bool(gen, "Use Printer Manager", G::UsePrinterManager, SETTING(General.UsePrinterManager)),
        Bool(gen, "Use Print Preview", G::UsePrintPreview, SETTING(General.UsePrintPreview)),
        Bool(gen, "Use New Moving Routine", G::UseNewMovingRoutine, SETTING(General.UseNewMovingRoutine)),
        Int(gen, "Move View", G::MoveView, SETTING(General.MoveView), 0, 2),
        Bool(gen, "Show MM Designations", G::ShowMMDesignations, SETTING(General.ShowMMDesignations)),
        Bool(gen, "Clockwise Rotation", G::Rotation, SETTING(General.ClockwiseRotation)),
        Bool(gen, "Zero Degrees at Top", G::Rotation, SETTING(General.ZeroDegreesAtTop)),
        Int(gen, "Selection Mode", G::General, SETTING(General.SelectionMode), 0, 1),
        Bool(gen, "Use Cross Hairs", G::General, SETTING(General.UseCrossHairs)),
        Bool(gen, "Use Ruler Hairs", G::General, SETTING(General.UseRulerHairs)),
        Bool(gen, "Prompt on Shutdown", G::General, SETTING(General.PromptOnShutdown)),
        Int(gen, "Maximum Usage Log Entries", G::General, SETTING(General.MaximumUsageLogEntries), 1, 100000),
        Bool(gen, "Log Unamed Files", G::General, SETTING(General.LogUnamedFiles)),
        Bool(gen, "Log Drawing Time", G::General, SETTING(General.LogDrawingTime)),
        Bool(gen, "Top Tool Bar Visible", G::ToolBars, SETTING(General.TopToolBarVisible)),
        Bool(gen, "Prompt Bar Visible", G::ToolBars, SETTING(General.PromptBarVisible)),
        Int(gen, "Delete Options", G::DeleteOptions, SETTING(General.DeleteOptions), 0, 2),
        Bool(gen, "Load Figures on Startup", G::LoadFiguresOnStartup, SETTING(General.LoadFiguresOnStartup)),
        Int(gen, "Automatic Figure Expansion", G::AutomaticFigureExpansion,
            SETTING(General.AutomaticFigureExpansion), 0, 3),
        Bool(gen, "Check Readonly Attribute", G::CheckReadonlyAttribute,
             SETTING(General.CheckReadonlyAttribute)),
        Int(gen, "Load on Startup", G::General, SETTING(General.LoadOnStartup), 0, 3),
        Text(gen, "Last Plan Name", G::LastPlanName, SETTING(General.LastPlanName)),
        Bool(gen, "Use All Zoom Settings", G::UseAllZoomSettings, SETTING(General.UseAllZoomSettings)),
        Bool(gen, "Use Preferred Speed Setting", G::UsePreferredSpeedSetting,
             SETTING(General.UsePreferredSpeedSetting)),
        Int(gen, "Preferred Speed ", G::PreferredSpeed, SETTING(General.PreferredSpeed), 1, 48),
        Int(gen, "Scaling Text", G::ScalingText, SETTING(General.ScalingText), 0, 2),
        Bool(gen, "Keep Bitmap Images in Memory", G::KeepBitmapImagesInMemory,
             SETTING(General.KeepBitmapImagesInMemory)),
        Bool(gen, "Rotate And Resize New Images", G::RotateAndResizeNewImages,
             SETTING(General.RotateAndResizeNewImages)),
        Bool(gen, "Scale Figures to Metric", G::ScaleFiguresToMetric, SETTING(General.ScaleFiguresToMetric)),
        Bool(gen, "Word Wrap on Text Entry", G::WordWrapOnTextEntry, SETTING(General.WordWrapOnTextEntry)),
        Bool(gen, "Keep Html Form on Top", G::KeepHtmlFormOnTop, SETTING(General.KeepHtmlFormOnTop)),
        Bool(gen, "Keep Get Started Form on Top", G::KeepGetStartedFormOnTop,
             SETTING(General.KeepGetStartedFormOnTop)),
        Bool(gen, "Navigate with Viewport", G::NavigateWithViewport, SETTING(General.NavigateWithViewport)),
        Bool(gen, "Print Snap Grid", G::PrintSnapGrid, SETTING(General.PrintSnapGrid)),
        Bool(gen, "Center Printed Plan", G::CenterPrintedPlan, SETTING(General.CenterPrintedPlan)),
        Bool(gen, "Use Stair Direction Symbol", G::UseStairDirectionSymbol,
             SETTING(General.UseStairDirectionSymbol)),
        Bool(gen, "Update Recent Figures", G::UpdateRecentFigures, SETTING(General.UpdateRecentFigures)),
        Bool(gen, "Scan Folders For Bitmap Images", G::ScanFoldersForBitmapImages,
             SETTING(General.ScanFoldersForBitmapImages)),
        Bool(gen, "Back Up Prior to Save", G::BackUpPriorToSave, SETTING(General.BackUpPriorToSave)),
        Text(gen, "User Name", G::UserName, SETTING(General.UserName)),
        Text(gen, "Support Contact", G::SupportContact, SETTING(General.SupportContact)),

        Checked("CURSORS", "Drawing Cursor", G::Cursors, SETTING(DrawingCursor), CheckDrawingCursor),

        Bool(draw, "Connect Lines if Close", G::Drawing, SETTING(Drawing.ConnectLinesIfClose)),
        Bool(draw, "Draw Level Plumb Lines", G::Drawing, SETTING(Drawing.DrawLevelPlumbLines)),
        Bool(draw, "Scroll with Mouse", G::Drawing, SETTING(Drawing.ScrollWithMouse)),
        Bool(draw, "Right Mouse Button Usage", G::Drawing, SETTING(Drawing.RightMouseButtonUsage)),
        Bool(draw, "Draw Doors with Thin Lines", G::Doors, SETTING(Drawing.DrawDoorsWithThinLines)),
        Bool(draw, "Display Door Dimensions", G::Doors, SETTING(Drawing.DisplayDoorDimensions)),
        Bool(draw, "Doors Open 90 Degrees", G::Doors, SETTING(Drawing.DoorsOpen90Degrees)),
        Checked(draw, "Default Drawing Tool", G::Drawing, SETTING(Drawing.DefaultDrawingTool),
                CheckDefaultTool),
        Colour(draw, "Line Color", G::LineColor, SETTING(Drawing.LineColor)),
        Int(draw, "Door Dim Font Size", G::Doors, SETTING(Drawing.DoorDimFontSize), 1, 200),

        Text(paper, "Paper Width", G::UserPaper, SETTING(UserPaper.PaperWidth)),
        Text(paper, "Paper Height", G::UserPaper, SETTING(UserPaper.PaperHeight)),

        Int(scaled, "Scaled Fill Direction", G::ScaledPatterns, SETTING(ScaledPatterns.Direction), 0, 2),
        Int(scaled, "Scaled Fill Style", G::ScaledPatterns, SETTING(ScaledPatterns.Style), 0, 9),
        Colour(scaled, "Scaled Fill Color", G::ScaledPatterns, SETTING(ScaledPatterns.FillColor)),
        Colour(scaled, "Scaled Line Color", G::ScaledPatterns, SETTING(ScaledPatterns.LineColor)),

        Int(rulers, "Top Ruler", G::Rulers, SETTING(Rulers.TopRuler), 0, 1000),
        Int(rulers, "Left Ruler", G::Rulers, SETTING(Rulers.LeftRuler), 0, 1000),

        Bool(metes, "Show Text", G::MetesBounds, SETTING(MetesBounds.ShowText), false),
        Int(metes, "Measurement Format", G::MetesBounds, SETTING(MetesBounds.MeasurementFormat), 0, 1, false),
        Font(metes, "Drawing Font", G::MetesBounds, SETTING(MetesBounds.Font)),

        Int(margins, "Left", G::PaperMargins, SETTING(PaperMargins.Left), 0, 10000, false),
        Int(margins, "Top", G::PaperMargins, SETTING(PaperMargins.Top), 0, 10000, false),
        Int(margins, "Right", G::PaperMargins, SETTING(PaperMargins.Right), 0, 10000, false),
        Int(margins, "Bottom", G::PaperMargins, SETTING(PaperMargins.Bottom), 0, 10000, false),

        Text("PRINTER PROFILE", "Plandera Printer", G::PrinterProfile, SETTING(PrinterProfile.Printer)),
        Text("PRINTER PROFILE", "Plandera Paper Size", G::PrinterProfile, SETTING(PrinterProfile.PaperSize)),
        Text("PRINTER PROFILE", "Plandera Paper Source", G::PrinterProfile, SETTING(PrinterProfile.PaperSource)),
        Text("PRINTER PROFILE", "Plandera Print Quality", G::PrinterProfile, SETTING(PrinterProfile.PrintQuality)),
        Bool("PRINTER PROFILE", "Plandera Landscape", G::PrinterProfile, SETTING(PrinterProfile.Landscape)),

        Font("DRAWING FONT", "Drawing Font", G::DrawingFont, SETTING(DrawingFont)),
        Text("REGISTRY PATH", "Path", G::RegistryPath, SETTING(RegistryPath)),
        Int("OPTIONS", "Desired Fax Baud", G::DesiredFaxBaud, SETTING(DesiredFaxBaud), 0, 1000000),
    };
  }();
  return table;
}

#undef SETTING

// Compares one key's field in a and b through the accessor its Type selects.
bool KeyEquals(const SettingKey& key, const TSettings& a, const TSettings& b) {
  // The accessors only read here.
  auto& left = const_cast<TSettings&>(a);
  auto& right = const_cast<TSettings&>(b);
  switch (key.Type) {
    case KeyType::Bool:
      return key.BoolRef(left) == key.BoolRef(right);
    case KeyType::Int:
      return key.IntRef(left) == key.IntRef(right);
    case KeyType::String:
      return key.StringRef(left) == key.StringRef(right);
    case KeyType::Font:
      return key.FontRef(left) == key.FontRef(right);
  }
  // Reached only for a Type outside the four cases, and such a key counts as equal.
  return true;
}

// Copies one field; the const_cast lets the non-const accessor read from `from`, which is only
// read.
void CopyKey(const SettingKey& key, const TSettings& from, TSettings& to) {
  auto& source = const_cast<TSettings&>(from);
  switch (key.Type) {
    case KeyType::Bool:
      key.BoolRef(to) = key.BoolRef(source);
      break;
    case KeyType::Int:
      key.IntRef(to) = key.IntRef(source);
      break;
    case KeyType::String:
      key.StringRef(to) = key.StringRef(source);
      break;
    case KeyType::Font:
      key.FontRef(to) = key.FontRef(source);
      break;
  }
}

}  // namespace

// Allowed takes precedence over Min and Max: OneOf keys are checked by membership and every other
// Int key by the inclusive range. For example, wall Style (1..5) takes 5 and rejects 0 and 6.
bool SettingKey::Accepts(int value) const {
  if (!Allowed.empty()) {
    return std::find(Allowed.begin(), Allowed.end(), value) != Allowed.end();
  }
  return value >= Min && value <= Max;
}

// A span over the static table, valid for the rest of the program; every call sees the same
// entries in the same order.
std::span<const SettingKey> AllSettingKeys() {
  return KeyTable();
}

// Stops at the first key of the group that differs; a group with no keys compares equal.
bool GroupEquals(const TSettings& a, const TSettings& b, SettingsGroup group) {
  for (const auto& key : KeyTable()) {
    if (key.Group == group && !KeyEquals(key, a, b)) {
      return false;
    }
  }
  return true;
}

// Fields outside the group are left untouched in `to`, so one group can be taken from another
// TSettings without disturbing the rest.
void CopyGroup(const TSettings& from, TSettings& to, SettingsGroup group) {
  for (const auto& key : KeyTable()) {
    if (key.Group == group) {
      CopyKey(key, from, to);
    }
  }
}

}  // namespace plandera
