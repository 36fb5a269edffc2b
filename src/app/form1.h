// The main window: it owns the font, the controls and the commands, and joins them.
#pragma once

#include <string>

#include "app/form1_layout.h"
#include "generator/font_options.h"
#include "generator/form2.h"
#include "generator/generator_commands.h"
#include "platform/files/settings.h"
#include "sheet/bmp_folder.h"
#include "sheet/cell_commands.h"
#include "sheet/set_view.h"
#include "sheet/sheet_file_commands.h"
#include "store/font_file_commands.h"
#include "store/font_store.h"

namespace zelmora {

class Form1 : public Form1Layout {
public:
    // The program folder ends in a separator.
    explicit Form1(std::string programFolder);

    // Fills the lists, restores the remembered choices, shows the credits if they are due, and
    // then the window.
    void Load();

private:
    void Decorate();
    void Wire();
    void FillSetLists();
    void AskToClose();
    void Unload();

    const std::string ProgramFolder;
    Settings settings_{ProgramFolder};
    FontStore store_;
    Form2 selectionWindow_;

    SetView view_{{.setList = List1,
                   .setNumber = Text1,
                   .mainSheet = Picture1[kMainSheet],
                   .magnifiedView = Picture1[kMagnifiedView],
                   .previewSheet = Picture1[kPreviewSheet]},
                  store_};

    FontFileCommands fontFile_{
        {.dialog = CommonDialog1, .progress = ProgressBar1, .openedMark = Picture3},
        store_,
        settings_,
        ProgramFolder,
        [this] { view_.BlankSheets(); }};

    CellCommands cells_{{.cellNumber = Text5,
                         .width = Text4,
                         .mainSheet = Picture1[kMainSheet],
                         .magnifiedView = Picture1[kMagnifiedView],
                         .previewSheet = Picture1[kPreviewSheet]},
                        view_};

    BmpFolder bmpFolder_{CommonDialog1, settings_, ProgramFolder};
    SheetFileCommands sheetFiles_{view_, bmpFolder_};

    FontOptions fontOptions_{{.face = LstFont,
                              .size = CmbFontSize,
                              .style = CmbFontprop,
                              .offsetX = Cmbx,
                              .offsetY = Cmby,
                              .sample = lblFontSample,
                              .proportional = Check1,
                              .leftMargin = Check3,
                              .rightMargin = Check4,
                              .emptyUnusedCells = Check2,
                              .spareSpaceCells = Check5}};

    GeneratorCommands generator_{{.rangeStart = CmbStart, .rangeEnd = CmbEnd},
                                 view_,
                                 fontOptions_,
                                 selectionWindow_.Flags(),
                                 ProgramFolder};
};

}  // namespace zelmora
