#pragma once

namespace plandera {

// The groups in which settings are written: each group's keys are written in
// one go when one of its settings changes. Groups of several keys come first;
// every remaining key is a group of its own.
enum class SettingsGroup {
  Dimensions,  // all of [DIMENSIONS]
  ShowMMDesignations,
  BackUpPriorToSave,
  Rotation,  // "Clockwise Rotation", "Zero Degrees at Top"
  Layers,    // all of [LAYERS]
  UsePrinterManager,
  UsePrintPreview,
  UseNewMovingRoutine,
  MoveView,
  Walls,    // all of [WALL SETTINGS]
  Windows,  // all of [WINDOW SETTINGS]
  Doors,    // the door keys of [DRAWING OPTIONS]
  General,  // selection mode, hairs, shutdown prompt, usage log, start-up
  LineColor,
  Drawing,  // connect, plumb, scroll, right button, default tool
  LastPlanName,
  ToolBars,        // "Top Tool Bar Visible", "Prompt Bar Visible"
  Directories,     // the folders of [DIRECTORIES]
  UserPaper,       // [USER PAPER]
  ViewBars,        // [VIEW SETTINGS] "Rulers", "Prompt Bar", "Status Bar", "Line Style Bar"
  Cursors,         // [CURSORS]
  SnapGrid,        // [SNAP GRID SETTINGS]
  ScaledPatterns,  // [SCALED PATTERNS]
  Rulers,          // [RULERS]
  MetesBounds,     // [METES_BOUNDS]
  PaperMargins,    // [PAPER MARGINS]
  PrinterProfile,  // [PRINTER PROFILE]
  DrawingFont,     // [DRAWING FONT]
  // Single keys.
  CompressPlans,
  BlackAndWhite,
  PrintLineBoldness,
  TextSizeFactor,
  OmitDimensionsIfNoRoom,
  DeleteOptions,
  LoadFiguresOnStartup,
  AutomaticFigureExpansion,
  CheckReadonlyAttribute,
  UseAllZoomSettings,
  UsePreferredSpeedSetting,
  PreferredSpeed,
  ScalingText,
  KeepBitmapImagesInMemory,
  RotateAndResizeNewImages,
  ScaleFiguresToMetric,
  WordWrapOnTextEntry,
  KeepHtmlFormOnTop,
  KeepGetStartedFormOnTop,
  NavigateWithViewport,
  PrintSnapGrid,
  CenterPrintedPlan,
  UseStairDirectionSymbol,
  UpdateRecentFigures,
  ScanFoldersForBitmapImages,
  UserName,
  SupportContact,
  RegistryPath,
  DesiredFaxBaud,
};

}  // namespace plandera
