#include "app/form1.h"

#include "app/artwork.h"
#include "app/credits.h"
#include "app/remembered_choices.h"
#include "platform/files/files.h"
#include "platform/ui/message_box.h"
#include "sheet/set_label.h"

namespace zelmora {
namespace {

void Bind(Button& button, MenuItem& menuItem, const Handler& command) {
    button.OnClick(command);
    menuItem.OnClick(command);
}

}  // namespace

Form1::Form1(std::string programFolder) : ProgramFolder(std::move(programFolder)) {
    Decorate();
    Wire();
}

void Form1::Decorate() {
    SetWindowIcon(DrawIcon());
    Picture3.Canvas().Put(DrawOpenedMark());
    Picture3.SetVisible(false);
    for (CheckBox* box : {&Check1, &Check2, &Check3, &Check4, &Check5}) {
        box->PreferFamily("ＭＳ Ｐゴシック");
    }
}

void Form1::Wire() {
    Bind(Command1, mnuOpen, [this] { fontFile_.Open(); });
    Bind(Command7, mnuSave, [this] { fontFile_.Save(); });
    Bind(Command8, mnuClose, [this] { AskToClose(); });

    Bind(Command4, mnuSavebmp, [this] { sheetFiles_.Save(); });
    Bind(Command5, mnuOpenbmp, [this] { sheetFiles_.Open(); });
    Bind(Command6, mnuDirectory, [this] { bmpFolder_.Choose(); });
    Bind(Command9, mnuSaveAllBMP, [this] { sheetFiles_.SaveAll(); });
    Bind(Command10, mnuOpenAllBMP, [this] { sheetFiles_.OpenAll(); });

    Bind(cmdGetFont, mnuCreateFont, [this] { generator_.Generate(); });
    Bind(Command11, mnuSelectFont, [this] { selectionWindow_.Show(Picture1[kMainSheet].Image()); });
    Bind(cmdFontSave, mnuSaveFont, [this] { generator_.Apply(); });
    Bind(CmdAllSave, mnuSaveAllFont, [this] { generator_.ApplyRange(); });

    Picture1[kMainSheet].OnClick([this](Point at) { cells_.PickOnMainSheet(at); });
    Picture1[kPreviewSheet].OnClick([this](Point at) { cells_.PickOnPreviewSheet(at); });
    Command12.OnClick([this] { cells_.ChangeWidth(); });

    LstFont.OnClick([this] { fontOptions_.UpdateSample(); });
    CmbFontSize.OnClick([this] { fontOptions_.UpdateSample(); });
    CmbFontprop.OnClick([this] { fontOptions_.UpdateSample(); });
    Command13.OnClick([this] { fontOptions_.UseShiftJis(); });

    window.OnUnload([this] { Unload(); });
}

void Form1::Load() {
    fontOptions_.FillLists();
    RestoreChoices(*this, settings_);
    FillSetLists();
    ShowCreditsOnce(settings_);
    window.Show();
}

void Form1::FillSetLists() {
    for (int set = 0; set < kSetCount; ++set) {
        List1.AddItem(SetLabel(set));
        CmbStart.AddItem(SetLabel(set));
        CmbEnd.AddItem(SetLabel(set));
    }
    CmbStart.SetListIndex(0);
    CmbEnd.SetListIndex(kSetCount - 1);
}

void Form1::AskToClose() {
    if (Confirm("終了します")) window.Close();
}

void Form1::Unload() {
    selectionWindow_.Unload();
    const std::string strayFile = ProgramFolder + "tempbin";
    if (FileExists(strayFile)) DeleteFile(strayFile);
    StoreChoices(*this, settings_);
}

}  // namespace zelmora
