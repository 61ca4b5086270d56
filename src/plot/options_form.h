/*
 * Lays out the options dialog of a cutter on three pages: sizes and scale, command words, and
 * manufacturer presets. The controls are members built in declaration order, each given its
 * parent, so a parent has to stand above its children. Handlers set in the constructor tie the
 * scale fields together and let the preset list overwrite fields on the other two pages.
 */
#pragma once

#include "forms/buttons.h"
#include "forms/containers.h"
#include "forms/lists.h"
#include "plot/core/parameters.h"
#include "ui/number_edit.h"

namespace vexo {

// The options of one cutter. Its caller restores and saves the controls.
class TPlotAdvFm final : public TForm {
 public:
  TPlotAdvFm();

 private:
  // Loads the selected preset into the controls; nothing is stored until the caller saves them.
  void HPGLMANUFLISTClick();
  // Copies the value of `changed` to `other` while the lock is ticked; called with the two fields
  // in either order.
  void FollowLockedScale(const TNumberEdit& changed, TNumberEdit& other);

  // clang-format off
  TPageControl     PageControl1      {*this,        L"PageControl1",       {  6,   6, 381, 341}};

  TTabSheet        PCPlotter         {PageControl1, L"PCPlotter",          L"Plotter parameters"};
  // Positions are left, top, width and height within the parent. This box ends at 4 + 56 = 60, and
  // the next begins at 66.
  TGroupBox        GroupBox1         {PCPlotter,    L"GroupBox1",          {  6,   4, 361,  56}, L"Knife"};
  TLabel           Label1            {GroupBox1,    L"Label1",             { 10,  25, 100,  13}, L"Offset, mm"};
  TVexoNumericEdit KnifeOffset       {GroupBox1,    L"KnifeOffset",        {120,  21,  80,  21}, FloatFormat(0, MaxKnifeOffsetMm)};
  TGroupBox        GroupBox2         {PCPlotter,    L"GroupBox2",          {  6,  66, 361, 242}, L"Plotter"};
  TLabel           Label2            {GroupBox2,    L"Label2",             { 10,  21, 340,  13}, L"Sheet size"};
  TLabel           Label3            {GroupBox2,    L"Label3",             { 26,  43,  84,  13}, L"Width"};
  // The first two numbers bound the entry, the last is the value it starts with.
  TVexoNumericEdit MediaWidth        {GroupBox2,    L"MediaWidth",         {120,  39,  80,  21}, LengthFormat(10, 3000), 1000};
  TLabel           Label4            {GroupBox2,    L"Label4",             { 26,  70,  84,  13}, L"Length"};
  TVexoNumericEdit MediaHeight       {GroupBox2,    L"MediaHeight",        {120,  66,  80,  21}, LengthFormat(10, 25000), 1000};
  TCheckBox        MediaHeightAuto   {GroupBox2,    L"MediaHeightAuto",    {212,  68, 138,  17}, L"Auto"};
  TLabel           Label5            {GroupBox2,    L"Label5",             { 10, 102, 340,  13}, L"Scale compensation"};
  TLabel           Label6            {GroupBox2,    L"Label6",             { 26, 124,  84,  13}, L"DX"};
  // A percentage: 100 leaves the size as it is. A preset has a single SCALE, which goes into both
  // fields.
  TVexoNumericEdit ScaleFactorX      {GroupBox2,    L"ScaleFactorX",       {120, 120,  80,  21}, FloatFormat(MinScaleFactorPercent, MaxScaleFactorPercent), 100};
  TLabel           Label7            {GroupBox2,    L"Label7",             { 26, 151,  84,  13}, L"DY"};
  TVexoNumericEdit ScaleFactorY      {GroupBox2,    L"ScaleFactorY",       {120, 147,  80,  21}, FloatFormat(MinScaleFactorPercent, MaxScaleFactorPercent), 100};
  // While this is ticked, a change in either field is copied to the other; on ticking, DX wins.
  TCheckBox        ScaleFactorLock   {GroupBox2,    L"ScaleFactorLock",    {212, 149, 138,  17}, L"Lock"};
  // Where the parameter of this name is set, the cutter file swaps the two scale factors and feeds
  // the media along the job's X. A preset that does not mention it ticks the box.
  TCheckBox        RotateAxis        {GroupBox2,    L"RotateAxis",         { 10, 188, 340,  17}, L"Rotate axis (origin on the right)"};
  // The output code tests this choice before the one for saving to a file, so the companion
  // program wins when both are set.
  TCheckBox        UseZURN           {GroupBox2,    L"UseZURN",            { 10, 212, 340,  17}, L"Use ZURN for output (set \"print to file\" first)"};

  TTabSheet        PCHPGL            {PageControl1, L"PCHPGL",             L"HPGL comands"};
  TGroupBox        GroupBox3         {PCHPGL,       L"GroupBox3",          {  6,   4, 361, 304}, L"Plotter comands"};
  TLabel           Label8            {GroupBox3,    L"Label8",             { 10,  25, 100,  13}, L"Initialization"};
  TEdit            HPGLIN            {GroupBox3,    L"HPGLIN",             {120,  21, 230,  21}, L"IN;"};
  TLabel           Label9            {GroupBox3,    L"Label9",             { 10,  52, 100,  13}, L"Carriage UP"};
  TEdit            HPGLPU            {GroupBox3,    L"HPGLPU",             {120,  48, 230,  21}, L"PU"};
  TLabel           Label10           {GroupBox3,    L"Label10",            { 10,  79, 100,  13}, L"Carriage DOWN"};
  TEdit            HPGLPD            {GroupBox3,    L"HPGLPD",             {120,  75, 230,  21}, L"PD"};
  TLabel           Label11           {GroupBox3,    L"Label11",            { 10, 106, 100,  13}, L"End"};
  // Unlike the initialization, the end word is written without the terminator after it, so it has
  // to bring its own where the cutter needs one. Left empty, it writes no line.
  TEdit            HPGLEND           {GroupBox3,    L"HPGLEND",            {120, 102, 230,  21}, L""};
  TLabel           Label12           {GroupBox3,    L"Label12",            { 10, 133, 100,  13}, L"Divider"};
  // Used only with one command per path, where it begins the line of each point after the first.
  // It starts as a comma, but a preset without DEV empties it.
  TEdit            HPGLDEV           {GroupBox3,    L"HPGLDEV",            {120, 129, 230,  21}, L","};
  TLabel           Label13           {GroupBox3,    L"Label13",            { 10, 160, 100,  13}, L"Terminator"};
  TEdit            HPGLTERM          {GroupBox3,    L"HPGLTERM",           {120, 156, 230,  21}, L";"};
  // Ticked at first, yet cleared by a preset that has no OCPC key.
  TCheckBox        OneComandPerCurve {GroupBox3,    L"OneComandPerCurve",  { 10, 194, 340,  17}, L"Use one comand for one path", true};
  TCheckBox        WriteEndOnRollDown{GroupBox3,    L"WriteEndOnRollDown", { 10, 218, 340,  17}, L"Write END on roll down"};

  TTabSheet        PCManufList       {PageControl1, L"PCManufList",        L"Manufacturers"};
  // A click replaces the command words, both scale factors, the rotation and the two ticks on the
  // command page. The knife offset, the sheet size and the ZURN choice stay.
  TListBox         HPGLMANUFLIST     {PCManufList,  L"HPGLMANUFLIST",      {  6,   6, 361, 302}};

  TButton          Button2           {*this,        L"Button2",            {231, 353,  75,  25}, L"OK", TModalResult::mrOk};
  TButton          Button1           {*this,        L"Button1",            {312, 353,  75,  25}, L"Cancel", TModalResult::mrCancel};
  // clang-format on
};

}  // namespace vexo
