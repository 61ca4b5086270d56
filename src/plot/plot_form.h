// The plot dialog. Its handlers are split by concern among the plot_form_*.cpp files.
#pragma once

#include <optional>

#include "forms/buttons.h"
#include "forms/containers.h"
#include "forms/image.h"
#include "forms/lists.h"
#include "forms/progress.h"
#include "plot/core/layout.h"
#include "plot/core/preview.h"
#include "plot/glyphs.h"
#include "ui/catalogue.h"
#include "ui/number_edit.h"

namespace vexo {

// Holds one plot job from selection to output. The controls are the store for position, scale,
// passes and mirroring, while JobParameters holds what was loaded for the chosen printer and
// preset. Placement and PlacedParameters join the two, and the preview, the knife way and the cut
// are built from them. PlotBusy keeps a second run from starting inside the first, and
// HandlersDetached keeps values set by code from being taken for typing. Members are constructed
// in the order declared, so each container must stand above the controls that name it as parent.
class TMarloFm4 final : public TForm {
 public:
  // Ready to be shown: localised, and with the settings of the last time.
  TMarloFm4(const TMessageCatalogue& messages, TPlotArtwork artwork, std::wstring documentName);

 private:
  // Runs first in the constructor, so handlers may be called while the dialog is still being
  // filled. Those that must not act then test Visible or HandlersDetached.
  void BindHandlers();

  // Settings
  void SetupPlotForm();
  void LoadPlotConfig();
  // The plot and the knife way call this before their checks, so the unit and the log switch are
  // kept even when the run is refused.
  void SavePlotConfig();
  void SaveCommonSettings();
  // ButtonPLOTClick calls this once a printer and a preset are known to be chosen, since the
  // printer's name becomes the section name.
  void SavePrinterChoices();
  // Stores the prepress page under the given preset name, and does nothing for an empty name.
  // LoadParameters receives only names, so edits on that page must be saved here before
  // ReloadParameters can pick them up.
  void SaveProfile(const std::wstring& name);
  void FillProfileList();
  // Replaces JobParameters as a whole, so anything changed in it by hand is lost unless it is set
  // again here.
  void ReloadParameters();
  // Restores what was remembered for the printer, then continues into ProfileNameChange even if
  // the preset stays the same, because the parameters depend on both names.
  void PrinterNameChange();
  void ProfileNameChange();
  void ButtonProfileAddClick();
  void ButtonProfileDeleteClick();
  void ButtonPrinterParametersClick();
  void mlUnitsChange();
  // The cast needs a selected item, and the items of mlUnits in the order of the enumerators.
  TVexoConvertType Unit() const { return static_cast<TVexoConvertType>(mlUnits.ItemIndex()); }

  // Layout
  void FillColorList();
  // Must follow every change to the groups' Enable flags, because FDrawRect is a stored result
  // that the sizes, alignment and preview all read.
  void MeasureJob();
  // Goes from scale to size and leaves the scale alone.
  void ShowJobSize();
  void ListColorChange(int row);
  void AlignCBChange();
  void SizeFieldChange(TSizeField changed);
  // Writes the fields without setting off their handlers. With no exception given, all four are
  // written.
  void SetSizeFields(const TSizeFields& fields, std::optional<TSizeField> except = std::nullopt);
  // Sets both coordinates before a single redraw, so the preview is not drawn with a new x and an
  // old y.
  void MoveJob(TPlanePoint<int> positionMm);
  TJobPlacement Placement() const;
  // Returns a changed copy and leaves JobParameters as loaded.
  TParameters PlacedParameters() const;

  // Preview
  void ShowPreview(bool shown);
  // The shared redraw request for anything that alters the picture, not just the x position. It
  // can be called at any time, since it does nothing while the dialog or the preview is hidden or
  // the handlers are detached.
  void PositionDXChange();
  void DrawPreview(TImage& image);
  void DrawKnifeWay(TImage& image);
  void PreviewSheetMouseDown(POINT mouse);
  void PreviewSheetMouseMove(POINT mouse);
  void PreviewSheetMouseUp();
  void ShowLargePreview();
  // Worked out anew at each call from the controls, so there is no stored layout to refresh after
  // a change.
  TPreviewLayout PreviewLayout() const {
    return MakePreviewLayout(PlacedParameters(), Placement());
  }
  // Ties the sheet to the image's pixel size, for drawing on it and for turning mouse points back
  // into positions.
  TSheetView SheetView(const TImage& image) const;

  // Cutting
  void ButtonPLOTClick();
  // Reads the answer that ButtonPLOTClick left in the button, and resets it.
  void FormCloseQuery(bool& allowed);
  void PrinterNameKeyPress(wchar_t& key);
  void FormKeyDown(WPARAM key);
  // MoveCutter takes whole millimetres, so 250.7 in the field moves the material by 250.
  void ButtonRollDownClick() { MoveCutter(Trunc(RollDownValue.Value())); }
  // Distance 0 is the command for the origin, so rolling down with 0 in the field sends the same
  // command.
  void ButtonGoToOriginClick() { MoveCutter(0); }
  void MoveCutter(int distMm);
  // Returns true if an item is selected. Otherwise it shows the message and returns false, so
  // callers can simply stop.
  bool RequireChoice(const TComboBox& list, const std::wstring& message);
  bool ConfirmMedia(const TParameters& parameters, const TJobTransform& transform);
  void RunPlotJob(const TParameters& parameters, const TJobTransform& transform);
  void ReportShiftedObjects();

  // Held by reference, so the catalogue has to outlive the dialog.
  const TMessageCatalogue& Messages;
  const std::wstring DocumentName;
  // Owned by the dialog. ListColorChange alters the Enable flags of its colour groups, and those
  // decide what FDrawRect covers.
  TPlotArtwork Artwork;
  TParameters JobParameters;
  TCMXRect FDrawRect;  // the unscaled bounds of what is cut
  // Has a value only between pressing and releasing the mouse on the preview. While it is set, the
  // preview is drawn as boxes.
  std::optional<TPreviewDrag> Drag;
  bool PlotBusy = false;          // a run or a knife way is letting messages through
  bool HandlersDetached = false;  // the layout controls are being set by code

  // clang-format off
  TPageControl     PageControl1              {*this,        L"PageControl1",               {  6,   6, 538, 320}};

  TTabSheet        PCMain                    {PageControl1, L"PCMain",                     L"Main"};
  TGroupBox        GroupBox1                 {PCMain,       L"GroupBox1",                  {  6,   4, 518, 176}, L"Plotter"};
  TLabel           Label1                    {GroupBox1,    L"Label1",                     { 10,  25,  84,  13}, L"Name"};
  // The last item is FILE, and PrinterNameChange recognises it by that position, so nothing may be
  // added after it.
  TComboBox        PrinterName               {GroupBox1,    L"PrinterName",                {100,  21, 276,  21}};
  TButton          ButtonPrinterParameters   {GroupBox1,    L"ButtonPrinterParameters",    {384,  19, 100,  25}, L"Options"};
  // Ticked and greyed out while FILE is selected, since there is no device to choose instead.
  TCheckBox        SaveToFile                {GroupBox1,    L"SaveToFile",                 {100,  50, 276,  17}, L"Print to file"};
  TLabel           Label2                    {GroupBox1,    L"Label2",                     { 10,  87,  84,  13}, L"Preset"};
  TComboBox        ProfileName               {GroupBox1,    L"ProfileName",                {100,  83, 276,  21}};
  TSpeedButton     ButtonProfileAdd          {GroupBox1,    L"ButtonProfileAdd",           {384,  81,  25,  25}, PlusGlyph};
  TSpeedButton     ButtonProfileDelete       {GroupBox1,    L"ButtonProfileDelete",        {413,  81,  25,  25}, MinusGlyph};
  TLabel           Label3                    {GroupBox1,    L"Label3",                     { 10, 118,  84,  13}, L"Note"};
  TLabel           profD                     {GroupBox1,    L"profD",                      {100, 118, 276,  46}, L""};
  TGroupBox        GroupBox2                 {PCMain,       L"GroupBox2",                  {  6, 186, 518, 101}, L"Comands"};
  TLabel           Label5                    {GroupBox2,    L"Label5",                     { 10,  25, 498,  26}, L"You can use this commands to send 'Rolldown' and 'Goto origin' commands to plotter"};
  // Serves the direct command only and starts at the height of the selection. The distance
  // belonging to a preset is RollDownVal.
  TVexoNumericEdit RollDownValue             {GroupBox2,    L"RollDownValue",              { 10,  59,  82,  21}, LengthFormat(0, 25000)};
  TButton          ButtonRollDown            {GroupBox2,    L"ButtonRollDown",             {100,  57, 134,  25}, L"Roll down"};
  TButton          ButtonGoToOrigin          {GroupBox2,    L"ButtonGoToOrigin",           {242,  57, 134,  25}, L"Go to origin"};

  TTabSheet        PCLayout                  {PageControl1, L"PCLayout",                   L"Layout"};
  TLabel           Label6                    {PCLayout,     L"Label6",                     { 16,  18,  84,  13}, L"Align"};
  // The index is cast to TAlignPreset and back, so the items must keep the order of that
  // enumeration. Dragging the job selects the item for no alignment.
  TComboBox        AlignCB                   {PCLayout,     L"AlignCB",                    {106,  14, 160,  21}, {L"Left bottom", L"Right bottom", L"Center", L"Left top", L"Right top", L"no", L"Center bottom"}, 1};
  TGroupBox        GroupBox3                 {PCLayout,     L"GroupBox3",                  {  6,  48, 518, 138}, L"Transform"};
  TLabel           Label7                    {GroupBox3,    L"Label7",                     { 10,  23, 150,  13}, L"Position"};
  TLabel           Label8                    {GroupBox3,    L"Label8",                     { 10,  49,  22,  13}, L"x:"};
  TVexoNumericEdit PositionDX                {GroupBox3,    L"PositionDX",                 { 36,  45, 120,  21}, LengthFormat(0, 2000)};
  TLabel           Label9                    {GroupBox3,    L"Label9",                     { 10,  76,  22,  13}, L"y:"};
  TVexoNumericEdit PositionDY                {GroupBox3,    L"PositionDY",                 { 36,  72, 120,  21}, LengthFormat(0, 20000)};
  TBevel           Bevel1                    {GroupBox3,    L"Bevel1",                     {171,  21,   2, 104}};
  TLabel           Label10                   {GroupBox3,    L"Label10",                    {184,  23, 150,  13}, L"Size"};
  TLabel           Label11                   {GroupBox3,    L"Label11",                    {184,  49,  22,  13}, L"w:"};
  // A view of the scale: Placement does not read the size fields, so a typed size reaches the job
  // only by way of the percentages.
  TVexoNumericEdit SizeW                     {GroupBox3,    L"SizeW",                      {210,  45, 120,  21}, LengthFormat(0, 0)};
  TLabel           Label12                   {GroupBox3,    L"Label12",                    {184,  76,  22,  13}, L"h:"};
  TVexoNumericEdit SizeH                     {GroupBox3,    L"SizeH",                      {210,  72, 120,  21}, LengthFormat(0, 0)};
  TBevel           Bevel2                    {GroupBox3,    L"Bevel2",                     {345,  21,   2, 104}};
  TLabel           Label13                   {GroupBox3,    L"Label13",                    {358,  23, 150,  13}, L"Scale"};
  TLabel           Label14                   {GroupBox3,    L"Label14",                    {358,  49,  22,  13}, L"w:"};
  // This percentage and the one for the height are what the job is scaled by, within the two
  // shared limits.
  TVexoNumericEdit SizeWScale                {GroupBox3,    L"SizeWScale",                 {384,  45, 120,  21}, FloatFormat(MinSizeScalePercent, MaxSizeScalePercent), 100};
  TLabel           Label15                   {GroupBox3,    L"Label15",                    {358,  76,  22,  13}, L"h:"};
  TVexoNumericEdit SizeHScale                {GroupBox3,    L"SizeHScale",                 {384,  72, 120,  21}, FloatFormat(MinSizeScalePercent, MaxSizeScalePercent), 100};
  TCheckBox        SizeScaleLock             {GroupBox3,    L"SizeScaleLock",              {384, 104, 120,  17}, L"lock"};
  TLabel           Label16                   {PCLayout,     L"Label16",                    { 16, 206,  84,  13}, L"Pass count"};
  TVexoNumericEdit PassC                     {PCLayout,     L"PassC",                      {106, 202,  56,  21}, {.MinValue = 1, .MaxValue = 10}, 1};

  TTabSheet        PCColor                   {PageControl1, L"PCColor",                    L"Color"};
  // The headings given here are replaced by catalogue texts in SetupPlotForm. Row 0 is the whole
  // job, so colour group n, counted from 0, is in row n + 1.
  TListView        ListColor                 {PCColor,      L"ListColor",                  {  6,   6, 518, 281}, {{L"Color", 64}, {L"Width", 155}, {L"Height", 129}, {L"Path count", 148}}};

  // SaveLoadFormSettings is handed this page as a whole to store or restore a preset, so moving a
  // control on or off it changes what a preset covers.
  TTabSheet        PCPrepress                {PageControl1, L"PCPrepress",                 L"Prepress"};
  TGroupBox        GroupBox4                 {PCPrepress,   L"GroupBox4",                  {  6,   4, 518, 136}, L"Prepress"};
  TLabel           Label17                   {GroupBox4,    L"Label17",                    { 10,  25, 124,  13}, L"Quality"};
  TComboBox        CurveQualityCombo         {GroupBox4,    L"CurveQualityCombo",          {140,  21, 180,  21}, {L"high", L"good", L"normal", L"bad", L"draft"}};
  TLabel           Label18                   {GroupBox4,    L"Label18",                    { 10,  52, 124,  13}, L"Sorting"};
  TComboBox        SortCombo                 {GroupBox4,    L"SortCombo",                  {140,  48, 180,  21}, {L"no", L"block", L"block with optimization"}};
  TVexoNumericEdit SortBlockHeight           {GroupBox4,    L"SortBlockHeight",            {328,  48,  80,  21}, LengthFormat(0, 1000), 100};
  TLabel           Label19                   {GroupBox4,    L"Label19",                    { 10,  79, 124,  13}, L"First point"};
  TComboBox        ChangeFirstPointCombo     {GroupBox4,    L"ChangeFirstPointCombo",      {140,  75, 180,  21}, {L"no changes", L"by angle", L"by distance"}};
  TComboBox        ChangeFirstPointAngleCombo{GroupBox4,    L"ChangeFirstPointAngleCombo", {328,  75,  80,  21}, {L"Auto", L"0", L"90"}};
  TCheckBox        CloseCurve                {GroupBox4,    L"CloseCurve",                 { 10, 104, 124,  17}, L"Close"};
  TVexoNumericEdit CloseCurveVal             {GroupBox4,    L"CloseCurveVal",              {140, 102,  80,  21}, LengthFormat(0, 5)};
  TGroupBox        GroupBox5                 {PCPrepress,   L"GroupBox5",                  {  6, 146, 518, 141}, L"Output"};
  TCheckBox        CheckMedia                {GroupBox5,    L"CheckMedia",                 { 10,  24, 230,  17}, L"Check before cut"};
  TCheckBox        DrawDots                  {GroupBox5,    L"DrawDots",                   { 10,  51, 230,  17}, L"Draw dots"};
  TCheckBox        MarkPlot                  {GroupBox5,    L"MarkPlot",                   { 10,  78, 230,  17}, L"Mark plotted"};
  TCheckBox        RollDown                  {GroupBox5,    L"RollDown",                   { 10, 105, 124,  17}, L"Roll cutted"};
  // Part of the preset, unlike RollDownValue on the first page.
  TVexoNumericEdit RollDownVal               {GroupBox5,    L"RollDownVal",                {140, 103,  80,  21}, LengthFormat(0, 1000)};
  TBevel           Bevel3                    {GroupBox5,    L"Bevel3",                     {246,  21,   2, 106}};
  TLabel           Label4                    {GroupBox5,    L"Label4",                     {258,  26,  66,  13}, L"Cropmarks"};
  // PlacedParameters casts the index to TCropMark, so the item order must match that enumeration.
  TComboBox        CropMarkCB                {GroupBox5,    L"CropMarkCB",                 {328,  22, 180,  21}, {L"no", L"Roland GX"}};
  TCheckBox        Mirror                    {GroupBox5,    L"Mirror",                     {258,  51, 250,  17}, L"Mirror"};

  TTabSheet        TabSheet5                 {PageControl1, L"TabSheet5",                  L"Advanced"};
  TLabel           Label20                   {TabSheet5,    L"Label20",                    { 16,  18,  84,  13}, L"Units"};
  // The index is cast to both TVexoConvertType and TListUnit, so a new unit has to take the same
  // place in both.
  TComboBox        mlUnits                   {TabSheet5,    L"mlUnits",                    {106,  14, 160,  21}, {L"mm", L"M", L"inch"}};
  TCheckBox        WriteLOGS                 {TabSheet5,    L"WriteLOGS",                  { 16,  48, 400,  17}, L"Write log (c:\\Vexo\\logs)"};

  TProgressBar     ProgressBar1              {*this,        L"ProgressBar1",               {  6, 332, 538,   8}};
  // The result is rewritten at each click: mrNone keeps the dialog open, and FormCloseQuery puts
  // mrOk back.
  TButton          ButtonPLOT                {*this,        L"ButtonPLOT",                 {  6, 346, 100,  25}, L"Print/Cut", TModalResult::mrOk};
  TCheckBox        CloseAfterPrint           {*this,        L"CloseAfterPrint",            {114, 350, 216,  17}, L"Close after cutting", true};
  TButton          ButtonPrintPreview        {*this,        L"ButtonPrintPreview",         {338, 346, 100,  25}, L"Preview"};
  TButton          ButtonClose               {*this,        L"ButtonClose",                {444, 346, 100,  25}, L"Close", TModalResult::mrCancel};
  // Its visibility is the record of whether the preview is on. ShowPreview sets it, the button
  // toggles it, and SaveCommonSettings stores it.
  TPanel           GBPreview                 {*this,        L"GBPreview",                  {550,   6, 320, 320}, TBorder::Lowered};
  TImage           PreviewSheet              {GBPreview,    L"PreviewSheet",               {  0,   0, 318, 318}};
  TButton          DrawHH                    {*this,        L"DrawHH",                     {739, 346, 100,  25}, L"Knife way"};
  TSpeedButton     SpeedButton1              {*this,        L"SpeedButton1",               {845, 346,  25,  25}, MagnifierGlyph};
  // clang-format on
};

}  // namespace vexo
