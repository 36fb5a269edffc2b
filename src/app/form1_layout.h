// The main window's controls and menus. The order is the tab order; later controls lie on top.
#pragma once

#include <array>

#include "platform/ui/controls.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/lists.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/window.h"

namespace zelmora {

// The elements of Picture1.
enum PictureIndex { kMainSheet, kMagnifiedView, kPreviewSheet };

struct Form1Layout {
    MainWindow window{"Form1", "Zelmora Ver.Prototype", {873, 500}};
    FileDialog CommonDialog1{"CommonDialog1"};

    // clang-format off
    //                                                     x    y    w    h
    PictureBox  Picture3     {window,  "Picture3",      {  0,   8,  25,  17}, PictureBox::kNoBorder};
    ProgressBar ProgressBar1 {window,  "ProgressBar1",  {  8,  32,  17, 465}};

    Frame       Frame4       {window,  "Frame4",        { 32,   0,  89, 497}, "Set List"};
    ListBox     List1        {Frame4,  "List1",         {  8,  16,  73, 460}};

    Button      Command1     {window,  "Command1",      {120,   0,  89,  33}, "Open (・∀・)"};
    Button      Command7     {window,  "Command7",      {120,  32,  89,  33}, "Save (*´д`*)"};
    Button      Command4     {window,  "Command4",      {120,  64,  89,  33}, "Save BMP"};
    Button      Command5     {window,  "Command5",      {120,  96,  89,  33}, "Open BMP"};
    Button      Command9     {window,  "Command9",      {208,   0,  89,  33}, "Save All BMP"};
    Button      Command10    {window,  "Command10",     {208,  32,  89,  33}, "Open All BMP"};
    Button      Command6     {window,  "Command6",      {208,  64,  89,  33}, "Folder"};
    Button      Command8     {window,  "Command8",      {208,  96,  89,  33}, "Close (´・ω・`)"};

    Frame       Frame3       {window,  "Frame3",        {120, 136, 177,  57}, "使用バイト"};
    Label       Label11      {Frame3,  "Label11",       {  8,  16,  25,  17}, "有効"};
    TextBox     Text10       {Frame3,  "Text10",        { 32,  16,  49,  18}};
    Label       Label12      {Frame3,  "Label12",       {  8,  32,  17,  17}, "左"};
    TextBox     Text11       {Frame3,  "Text11",        { 32,  32,  49,  18}};
    Label       Label13      {Frame3,  "Label13",       { 96,  32,  17,  17}, "右"};
    TextBox     Text12       {Frame3,  "Text12",        {112,  32,  49,  18}};

    Frame       Frame1       {window,  "Frame1",        {296,   0, 113,  89}, "Set Data"};
    Label       Label6       {Frame1,  "Label6",        {  8,  16,  33,  17}, "No."};
    TextBox     Text1        {Frame1,  "Text1",         { 48,  16,  57,  18}};
    Label       Label1       {Frame1,  "Label1",        {  8,  32,  33,  17}, "Addr."};
    TextBox     Text2        {Frame1,  "Text2",         { 48,  32,  57,  18}};
    Label       Label7       {Frame1,  "Label7",        {  8,  48,  41,  17}, "Fonts"};
    TextBox     Text3        {Frame1,  "Text3",         { 48,  48,  57,  18}};
    Label       Label8       {Frame1,  "Label8",        {  8,  64,  41,  17}, "Size"};
    TextBox     Text7        {Frame1,  "Text7",         { 48,  64,  57,  18}};

    Frame       Frame2       {window,  "Frame2",        {296,  96, 113,  97}, "Font Data"};
    Label       Label3       {Frame2,  "Label3",        {  8,  16,  25,  17}, "No."};
    TextBox     Text5        {Frame2,  "Text5",         { 48,  16,  57,  18}};
    Label       Label4       {Frame2,  "Label4",        {  8,  32,  33,  17}, "Width"};
    TextBox     Text4        {Frame2,  "Text4",         { 48,  32,  57,  18}, TextBox::kEditable};
    Label       Label5       {Frame2,  "Label5",        {  8,  48,  41,  17}, "Height"};
    TextBox     Text6        {Frame2,  "Text6",         { 48,  48,  57,  18}};
    Button      Command12    {Frame2,  "Command12",     { 16,  72,  81,  17}, "Change Width"};

    std::array<PictureBox, 3> Picture1{{
                             {window,  "Picture1(0)",   {120, 192, 292, 300}},
                             {window,  "Picture1(1)",   {408,  16, 164, 164}},
                             {window,  "Picture1(2)",   {416, 192, 292, 300}}}};

    Button      cmdGetFont   {window,  "cmdGetFont",    {576,   0,  89,  33}, "フォント生成"};
    Button      Command11    {window,  "Command11",     {576,  32,  89,  33}, "変更指定"};
    Button      cmdFontSave  {window,  "cmdFontSave",   {576,  64,  89,  33}, "一時適用"};
    Button      CmdAllSave   {window,  "CmdAllSave",    {576,  96,  89,  33}, "範囲内一括適用"};
    Label       Label2       {window,  "Label2",        {576, 144,  33,  17}, "Start:"};
    ComboBox    CmbStart     {window,  "CmbStart",      {608, 144,  57,  20}};
    Label       Label9       {window,  "Label9",        {576, 160,  33,  17}, "End:"};
    ComboBox    CmbEnd       {window,  "CmbEnd",        {608, 160,  57,  20}};

    Frame       FraFont      {window,  "FraFont",       {664,   0, 201, 193}, "Font"};
    std::array<Label, 4> lblFont{{
                             {FraFont, "lblFont(0)",    {  8,  16,  33,  17}, "Size"},
                             {FraFont, "lblFont(1)",    {  8,  32,  33,  17}, "Style"},
                             {FraFont, "lblFont(2)",    {  8,  48,  17,  17}, "X"},
                             {FraFont, "lblFont(3)",    {  8,  64,  17,  17}, "Y"}}};
    ComboBox    CmbFontSize  {FraFont, "CmbFontSize",   { 40,  16,  81,  20}};
    ComboBox    CmbFontprop  {FraFont, "CmbFontprop",   { 40,  32,  81,  20}};
    ComboBox    Cmbx         {FraFont, "Cmbx",          { 40,  48,  81,  20}};
    ComboBox    Cmby         {FraFont, "Cmby",          { 40,  64,  81,  20}};
    CheckBox    Check1       {FraFont, "Check1",        {128,  16,  65,  17}, "プロポ", true};
    CheckBox    Check3       {FraFont, "Check3",        {128,  32,  65,  17}, "左余白", true};
    CheckBox    Check4       {FraFont, "Check4",        {128,  48,  65,  17}, "右余白", false};
    SampleLabel lblFontSample{FraFont, "lblFontSample", {  8,  96, 105,  49}, "Aaあぁアァ亜宇"};
    CheckBox    Check2       {FraFont, "Check2",        {112, 136,  81,  17}, "未使用排除", false};
    CheckBox    Check5       {FraFont, "Check5",        {112, 152,  73,  33}, "スペース無変換(U2,5)", false};
    Button      Command13    {FraFont, "Command13",     {  8, 160,  81,  17}, "文字化け解消"};

    Frame       Frame5       {window,  "Frame5",        {712, 192, 153, 305}, "Font List"};
    ListBox     LstFont      {Frame5,  "LstFont",       {  8,  16, 137, 280}, ListBox::kSorted};

    Menu     mnuFile       {window,  "mnuFile",        "ファイル(&F)"};
    MenuItem mnuOpen       {mnuFile, "mnuOpen",        "開く(&O)"};
    MenuItem mnuSave       {mnuFile, "mnuSave",        "保存(&S)"};
    MenuItem mnuline       {mnuFile, "mnuline",        "-"};
    MenuItem mnuClose      {mnuFile, "mnuClose",       "閉じる(&C)"};

    Menu     mnuEdit       {window,  "mnuEdit",        "編集(&E)"};
    MenuItem mnuSavebmp    {mnuEdit, "mnuSavebmp",     "フォントBMPを保存"};
    MenuItem mnuOpenbmp    {mnuEdit, "mnuOpenbmp",     "フォントBMPを開く"};
    MenuItem mnuDirectory  {mnuEdit, "mnuDirectory",   "BMP保存ディレクトリ設定"};
    MenuItem mnuSaveAllBMP {mnuEdit, "mnuSaveAllBMP",  "フォントBMPをすべて保存"};
    MenuItem mnuOpenAllBMP {mnuEdit, "mnuOpenAllBMP",  "フォントBMPをすべて開く"};

    Menu     mnuFont       {window,  "mnuFont",        "フォント(&D)"};
    MenuItem mnuCreateFont {mnuFont, "mnuCreateFont",  "フォント生成"};
    MenuItem mnuSelectFont {mnuFont, "mnuSelectFont",  "変更指定"};
    MenuItem mnuSaveFont   {mnuFont, "mnuSaveFont",    "一時適応"};
    MenuItem mnuSaveAllFont{mnuFont, "mnuSaveAllFont", "範囲内一括適応"};
    // clang-format on
};

}  // namespace zelmora
