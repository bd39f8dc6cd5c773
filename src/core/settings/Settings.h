#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/settings/FontSetting.h"

namespace plandera {

// [DIMENSIONS]: the drawing mode and the dimension-text settings.
struct DimensionSettings {
  bool MetricMode = false;         // "Metric Mode"
  int UsaDimType = 0;              // "USA Dim Type" 0..3
  int MetricDimType = 0;           // "Metric Dim Type" 0..2
  int WhichDimensionEnds = 0;      // 0 arrows, 1 abscissa ends
  int FontSize = 8;                // "FontSize"
  std::string FontName = "Arial";  // "Font Name Dim Type"
  bool Bold = false;               // "Bold Font Dim Type"
  bool Italic = false;             // "Italic Font Dim Type"
  bool InlineVerticalText = true;  // "Inline Vertical Text"
  bool AboveLineText = false;      // "Above Line Text"
  friend bool operator==(const DimensionSettings&, const DimensionSettings&) = default;
};

// [LAYERS].
struct LayerSettings {
  bool UseLayers = true;
  bool KeepLayersOnPaste = false;
  int MakeNewLayersActive = 0;  // 0 ask, 1 never, 2 always
  friend bool operator==(const LayerSettings&, const LayerSettings&) = default;
};

// [SNAP GRID SETTINGS].
struct SnapGridSettings {
  bool GridOn = false;
  bool Visible = false;
  bool AutoSpacing = false;
  int Distance = 12;        // USA manual spacing, pixels
  int MetricDistance = 10;  // metric manual spacing, pixels
  std::int32_t Color = 0xC0C0C0;
  int LineStyle = 1;  // 0 solid, 1 dotted
  bool MarkElementPoints = false;  // a square follows the element point "." would choose
  friend bool operator==(const SnapGridSettings&, const SnapGridSettings&) = default;
};

// [PRINTING].
struct PrintingSettings {
  int PrintLineBoldness = 0;  // 0, 2, 4, 6, 8, 10
  int TextSizeFactor = 100;   // percent: 50, 75, 90, 100, 110, 125, 150
  bool OmitDimensionsIfNoRoom = true;
  friend bool operator==(const PrintingSettings&, const PrintingSettings&) = default;
};

// [DIRECTORIES]: folders end with a separator.
struct DirectorySettings {
  std::string OpenFile;
  std::string SaveFile;
  std::string ClipFile;
  std::string BitmapFile;
  std::string BackupDirectory;
  bool CompressPlans = false;
  friend bool operator==(const DirectorySettings&, const DirectorySettings&) = default;
};

// [VIEW SETTINGS].
struct ViewSettings {
  bool BlackAndWhite = false;
  bool Rulers = true;
  bool PromptBar = true;
  bool StatusBar = true;
  bool LineStyleBar = false;
  friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

// [WALL SETTINGS]: thickness, spacing and frame thickness in setting units.
struct WallSettings {
  int Thickness = 6;
  std::int32_t FillColor = 0;
  std::int32_t PenColor = 0;
  int Style = 4;  // 1 solid, 2 right hash, 3 left hash, 4 framing, 5 diagonal hash
  int FrameThickness = 2;
  int FrameSpacing = 16;
  bool SolidOutlines = false;
  int DrawCenterReferenceLine = 0;  // 0 never, 1 always, 2 on screen only
  friend bool operator==(const WallSettings&, const WallSettings&) = default;
};

// [WINDOW SETTINGS].
struct WindowSettings {
  int OutlineType = 3;                // "Window Outline type"
  std::int32_t OutlineColor = 32768;  // "Window Outline Color"
  int Thickness = 2;                  // "Window Thickness" 1..6
  std::int32_t Color = 0xFFFF00;      // "Window Color"
  int FillPattern = 0;                // "Window Fill Patern" 0..3
  bool ClearBackground = false;       // "Clear Background"
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// [GENERAL PREFERENCES].
struct GeneralPreferences {
  bool UsePrinterManager = true;
  bool UsePrintPreview = true;
  bool UseNewMovingRoutine = true;
  int MoveView = 2;
  bool ShowMMDesignations = true;
  bool ClockwiseRotation = false;
  bool ZeroDegreesAtTop = false;
  int SelectionMode = 0;
  bool UseCrossHairs = true;
  bool UseRulerHairs = true;
  bool PromptOnShutdown = false;
  int MaximumUsageLogEntries = 1000;
  bool LogUnamedFiles = false;
  bool LogDrawingTime = true;
  bool TopToolBarVisible = true;
  bool PromptBarVisible = true;
  int DeleteOptions = 2;
  bool LoadFiguresOnStartup = false;
  int AutomaticFigureExpansion = 2;
  bool CheckReadonlyAttribute = true;
  int LoadOnStartup = 3;  // 0 last plan, 1 new plan, 2 no plan, 3 start-up dialog
  std::string LastPlanName;
  bool UseAllZoomSettings = false;
  bool UsePreferredSpeedSetting = false;
  int PreferredSpeed = 6;  // "Preferred Speed " (with its trailing blank)
  int ScalingText = 0;
  bool KeepBitmapImagesInMemory = true;
  bool RotateAndResizeNewImages = true;
  bool ScaleFiguresToMetric = false;
  bool WordWrapOnTextEntry = true;
  bool KeepHtmlFormOnTop = true;
  bool KeepGetStartedFormOnTop = false;
  bool NavigateWithViewport = false;
  bool PrintSnapGrid = false;
  bool CenterPrintedPlan = true;
  bool UseStairDirectionSymbol = false;
  bool UpdateRecentFigures = false;
  bool ScanFoldersForBitmapImages = true;
  bool BackUpPriorToSave = true;
  std::string UserName;  // the BYLINE name; defaults to the account's full name
  std::string SupportContact = "Support: support@plandera.example";  // the footer of every message box
  friend bool operator==(const GeneralPreferences&, const GeneralPreferences&) = default;
};

// [DRAWING OPTIONS].
struct DrawingOptions {
  bool ConnectLinesIfClose = true;
  bool DrawLevelPlumbLines = true;
  bool ScrollWithMouse = false;
  bool RightMouseButtonUsage = false;  // false conventional, true traditional
  bool DrawDoorsWithThinLines = true;
  bool DisplayDoorDimensions = true;
  bool DoorsOpen90Degrees = true;
  int DefaultDrawingTool = 16;  // 16 none, 0 line, 15 select element, 17 select group
  std::int32_t LineColor = 0;
  int DoorDimFontSize = 6;
  friend bool operator==(const DrawingOptions&, const DrawingOptions&) = default;
};

// [USER PAPER]: the texts last typed in the user paper dialog.
struct UserPaperSettings {
  std::string PaperWidth;
  std::string PaperHeight;
  friend bool operator==(const UserPaperSettings&, const UserPaperSettings&) = default;
};

// [SCALED PATTERNS].
struct ScaledPatternSettings {
  int Direction = 1;  // 1 horizontal, 2 vertical, 0 automatic
  int Style = 1;      // pattern code 0..9
  std::int32_t FillColor = 13434879;
  std::int32_t LineColor = 0;
  friend bool operator==(const ScaledPatternSettings&, const ScaledPatternSettings&) = default;
};

// [RULERS]: the ruler zero base offsets.
struct RulerSettings {
  int TopRuler = 24;
  int LeftRuler = 24;
  friend bool operator==(const RulerSettings&, const RulerSettings&) = default;
};

// [METES_BOUNDS]: read and written by the metes-and-bounds tool only.
struct MetesBoundsSettings {
  bool ShowText = true;
  int MeasurementFormat = 0;               // 0 feet and inches, 1 decimal feet
  FontSetting Font{"Arial", 0x808080, 7};  // "Drawing Font"
  friend bool operator==(const MetesBoundsSettings&, const MetesBoundsSettings&) = default;
};

// [PAPER MARGINS]: hundredths of an inch; the printing dialog supplies the defaults.
struct PaperMarginSettings {
  int Left = 50;
  int Top = 50;
  int Right = 50;
  int Bottom = 50;
  friend bool operator==(const PaperMarginSettings&, const PaperMarginSettings&) = default;
};

// [PRINTER PROFILE]: the printer manager's choices under the profile "Plandera" (keys begin
// with the profile's name); empty texts leave the printer's own choice.
struct PrinterProfileSettings {
  std::string Printer;  // "Print to PDF" or a printer's name
  std::string PaperSize;
  std::string PaperSource;
  std::string PrintQuality;
  bool Landscape = false;
  friend bool operator==(const PrinterProfileSettings&, const PrinterProfileSettings&) = default;
};

// Every user preference of the program: the process-wide values of which the
// settings file is the persistent copy. Owned by the main window and passed
// to what needs it. The member initialisers are the built-in defaults, apart
// from the folders and the user name, which MakeBuiltInSettings fills in.
struct TSettings {
  DimensionSettings Dimensions;
  LayerSettings Layers;
  SnapGridSettings SnapGrid;
  PrintingSettings Printing;
  DirectorySettings Directories;
  ViewSettings View;
  WallSettings Walls;
  WindowSettings Windows;
  GeneralPreferences General;
  int DrawingCursor = 41;  // [CURSORS]: 41 the "CROSS" pointer, -3 cross, -2 arrow, -4 I-beam
  DrawingOptions Drawing;
  UserPaperSettings UserPaper;
  ScaledPatternSettings ScaledPatterns;
  RulerSettings Rulers;
  MetesBoundsSettings MetesBounds;
  PaperMarginSettings PaperMargins;
  PrinterProfileSettings PrinterProfile;
  FontSetting DrawingFont;    // [DRAWING FONT] "Drawing Font": Arial, 10 points, navy
  std::string RegistryPath;   // [REGISTRY PATH] "Path"
  int DesiredFaxBaud = 9600;  // [OPTIONS]
  friend bool operator==(const TSettings&, const TSettings&) = default;
};

// Where the defaults of the folder settings and the user name come from.
struct SettingsPlaces {
  std::filesystem::path DataRoot;       // the user's data root ("…/QRX/")
  std::filesystem::path ProgramFolder;  // the folder of the program file
  std::string AccountFullName;          // the default "User Name"
};

// The built-in defaults: the folders are the data root's "Data/" (open, save,
// clip) and the program folder's "BitmapImages/".
TSettings MakeBuiltInSettings(const SettingsPlaces& places);

// The drawing-cursor codes the program knows.
inline constexpr int kCursorCrossPointer = 41;  // the "CROSS" pointer
inline constexpr int kCursorCross = -3;
inline constexpr int kCursorArrow = -2;
inline constexpr int kCursorIBeam = -4;

// The default-tool codes the program accepts.
inline constexpr int kToolLine = 0;
inline constexpr int kToolSelectElement = 15;
inline constexpr int kToolNone = 16;
inline constexpr int kToolSelectGroup = 17;

// "Default Drawing Tool" as read: 16, 15 and 17 stand, anything else is 0 (Line).
int ValidatedDefaultTool(int stored);

// "Drawing Cursor" as read: a stored 1 is 41; a code the program does not know gives `fallback`.
int ValidatedDrawingCursor(int stored, int fallback);

}  // namespace plandera
