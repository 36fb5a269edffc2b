// The generator's options as the user has chosen them, and the sample label that follows them.
#pragma once

#include "generator/generation.h"
#include "platform/ui/controls.h"
#include "platform/ui/lists.h"

namespace zelmora {

struct GeneratorOptions {
    FontRequest font;
    Point offset;
    FitOptions fit;
};

class FontOptions {
public:
    struct Controls {
        ListBox& face;
        ComboBox& size;
        ComboBox& style;
        ComboBox& offsetX;
        ComboBox& offsetY;
        SampleLabel& sample;
        const CheckBox& proportional;
        const CheckBox& leftMargin;
        const CheckBox& rightMargin;
        const CheckBox& emptyUnusedCells;
        const CheckBox& spareSpaceCells;
    };

    explicit FontOptions(Controls controls) : controls_(controls) {}

    // Once, at start-up. Chooses nothing.
    void FillLists();

    // Gives the sample the chosen face, size and style.
    void UpdateSample();

    // Holds for the sample and for all that is generated, until the program ends.
    void UseShiftJis();

    // Throws Failure if the face, the size or an offset has no chosen item.
    void RequireChoices() const;

    // Throws as RequireChoices does.
    GeneratorOptions Read() const;

private:
    void AddFaceName(const std::string& name);
    FontRequest ChosenFont() const;

    Controls controls_;
};

// The index of the chosen item. Throws a Failure that names the field if there is none.
int RequireChoice(const ChoiceList& list, const std::string& field);

}  // namespace zelmora
