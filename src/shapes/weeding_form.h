/*
 * Declares a dialog whose whole layout is written as member initialisers. Members are built in the
 * order of declaration and destroyed in reverse, so a parent must stand above the controls placed
 * in it and outlives them. The values in the controls reach the computation through State, which
 * is filled when an apply button is clicked.
 */
#pragma once

#include "forms/containers.h"
#include "forms/lists.h"
#include "host/host_link.h"
#include "shapes/core/weeding.h"
#include "shapes/preview_image.h"
#include "ui/spin_edit.h"
#include "ui/translation.h"

namespace vexo {

// Computes lines or boxes for the source shapes of `state`, and writes the last result into the
// host's document.
class TWeedingLinesFm final : public TForm {
 public:
  // Ready to be shown: translated, and with the values of the last time.
  TWeedingLinesFm(const THostLink& host, TTranslation& translation, TWeedingState& state);

 private:
  void WLA_ApplyClick();
  void WBA_ApplyClick();
  void Button1Click();
  void vxUnitsChange();
  // `result` must refer to the list in State that `computation` fills, because it is read after
  // the computation has run. `label` is the status line that belongs to it.
  void Compute(const std::function<void()>& computation, const TVexoShapes& result, TLabel& label);
  void ReportFailure();

  // These three are references: the caller must keep the objects alive as long as the form. The
  // results in State outlast the dialog.
  const THostLink& Host;
  TTranslation& Translation;
  TWeedingState& State;
  // True while Compute runs, to keep a second computation from starting inside the first.
  bool WeedingBusy = false;

  // clang-format off
  TPanel            ParametersPanel  {*this,             L"ParametersPanel",   {  0, 412, 771, 185}};

  // Bounds are left, top, width and height within the parent. The three groups start at 3, 259 and
  // 515, which leaves gaps of 6 pixels: 3 + 250 + 6 = 259.
  TGroupBox         FL8F_MainPosition{ParametersPanel,   L"FL8F_MainPosition", {  3,   3, 250, 179}, L"Auto lines"};
  TPanel            Panel1           {FL8F_MainPosition, L"Panel1",            { 10,  21, 230,  22}};
  TLabel            Label2           {Panel1,            L"Label2",            {  0,   4, 136,  13}, L"Increase outward"};
  TVexoSpinEdit     WLA_gap          {Panel1,            L"WLA_gap",           {140,   0,  90,  22}, LengthFormat(0, 1000)};
  TPanel            Panel2           {FL8F_MainPosition, L"Panel2",            { 10,  49, 230,  22}};
  TLabel            Label4           {Panel2,            L"Label4",            {  0,   4, 136,  13}, L"Make shorter"};
  TVexoSpinEdit     WLA_shorter      {Panel2,            L"WLA_shorter",       {140,   0,  90,  22}, LengthFormat(0, 100)};
  TPanel            Panel3           {FL8F_MainPosition, L"Panel3",            { 10,  77, 230,  22}};
  TLabel            Label5           {Panel3,            L"Label5",            {  0,   4, 136,  13}, L"Add separators"};
  // The index is cast to TWeedSeparators, so the order of the items must follow the enum: "No" is
  // 0 and "Both" is 3. A new item needs its enum value at the same place.
  TComboBox         WLA_Separators   {Panel3,            L"WLA_Separators",    {140,   0,  90,  21}, {L"No", L"Horizontal", L"Vertical", L"Both"}};
  TCheckBox         WLA_BB           {FL8F_MainPosition, L"WLA_BB",            { 10, 107, 230,  17}, L"Draw bound box"};
  TButton           WLA_Apply        {FL8F_MainPosition, L"WLA_Apply",         { 69, 139, 112,  30}, L"Apply lines"};

  TGroupBox         GroupBox2        {ParametersPanel,   L"GroupBox2",         {259,   3, 250, 179}, L"Auto boxes"};
  TPanel            Panel4           {GroupBox2,         L"Panel4",            { 10,  21, 230,  22}};
  TLabel            Label1           {Panel4,            L"Label1",            {  0,   4, 136,  13}, L"Increase box width"};
  TVexoSpinEdit     WBA_width        {Panel4,            L"WBA_width",         {140,   0,  90,  22}, LengthFormat(0, 1000)};
  TPanel            Panel5           {GroupBox2,         L"Panel5",            { 10,  49, 230,  22}};
  TLabel            Label3           {Panel5,            L"Label3",            {  0,   4, 136,  13}, L"Increase box height"};
  TVexoSpinEdit     WBA_height       {Panel5,            L"WBA_height",        {140,   0,  90,  22}, LengthFormat(0, 1000)};
  // Ticked at first, until the settings of the last time are loaded over it.
  TCheckBox         WBA_Auto         {GroupBox2,         L"WBA_Auto",          { 10,  79, 230,  17}, L"Search best direction", true};
  TButton           WBA_Apply        {GroupBox2,         L"WBA_Apply",         { 69, 139, 112,  30}, L"Apply boxes"};

  TGroupBox         GroupBox1        {ParametersPanel,   L"GroupBox1",         {515,   3, 253, 179}, L"Options"};
  TPanel            Panel6           {GroupBox1,         L"Panel6",            { 10,  21, 233,  22}};
  TLabel            Label10          {Panel6,            L"Label10",           {  0,   4, 139,  13}, L"Units"};
  // The index is cast to TVexoConvertType: mm is 0, M is 1 and inch is 2. A change reaches the
  // spin edits through vxUnitsChange.
  TComboBox         vxUnits          {Panel6,            L"vxUnits",           {143,   0,  90,  21}, {L"mm", L"M", L"inch"}};
  // This label and the next show which result was computed last: bold for that one, struck out for
  // the other. Both start struck out.
  TLabel            WLA_Label        {GroupBox1,         L"WLA_Label",         { 10,  53, 233,  13}, L"Lines was applied"};
  TLabel            WBA_Label        {GroupBox1,         L"WBA_Label",         { 10,  81, 233,  13}, L"Boxes was applied"};
  // Its handler writes lines and boxes alike, whichever was computed last, and mrOk ends the
  // dialog.
  TButton           Button1          {GroupBox1,         L"Button1",           { 70, 139, 112,  30}, L"Apply result", TModalResult::mrOk};

  // Hidden behind the preview. It takes the focus, so that the wheel zooms and changes no list.
  TVexoSpinEdit     Dummy            {*this,             L"Dummy",             {130, 104,  75,  22}, LengthFormat(0, 1000)};
  // Fills the form above the parameters: 412 + 185 = 597, the height of the form. A change to one
  // of these heights needs the other changed too.
  TPanel            PreviewPanel     {*this,             L"PreviewPanel",      {  0,   0, 771, 412}};
  // Leaves a margin of 3 pixels on all sides: 765 + 6 = 771 and 406 + 6 = 412.
  TVexoPreviewImage PreviewImage     {PreviewPanel,      L"PreviewImage",      {  3,   3, 765, 406}};
  // clang-format on
};

}  // namespace vexo
