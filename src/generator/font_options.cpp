#include "generator/font_options.h"

#include "platform/failure.h"

namespace zelmora {
namespace {

constexpr int kSmallestSize = 5;
constexpr int kLargestSize = 20;
constexpr int kLargestOffset = 10;

struct Style {
    const char* name;
    bool bold;
    bool italic;
};

constexpr std::array<Style, 4> kStyles{{
    {"通常", false, false},
    {"太字", true, false},
    {"斜体", false, true},
    {"太字 + 斜体", true, true},
}};

void AddNumbers(ChoiceList& list, int first, int last) {
    for (int number = first; number <= last; ++number) list.AddItem(std::to_string(number));
}

int ChosenNumber(const ChoiceList& list) {
    return std::stoi(list.ChosenItem().value());
}

}  // namespace

int RequireChoice(const ChoiceList& list, const std::string& field) {
    if (list.ListIndex() == ChoiceList::kNoItem) {
        throw Failure("「" + field + "」が選択されていません。\n一覧から選んでください。");
    }
    return list.ListIndex();
}

void FontOptions::FillLists() {
    EnumerateFamilies([this](const std::string& name) { AddFaceName(name); });
    AddNumbers(controls_.size, kSmallestSize, kLargestSize);
    for (const Style& style : kStyles) controls_.style.AddItem(style.name);
    AddNumbers(controls_.offsetX, -kLargestOffset, kLargestOffset);
    AddNumbers(controls_.offsetY, -kLargestOffset, kLargestOffset);
}

void FontOptions::AddFaceName(const std::string& name) {
    controls_.face.AddItem(name);
}

void FontOptions::UpdateSample() {
    controls_.sample.SetFont(ChosenFont());
}

void FontOptions::UseShiftJis() {
    FontRequest font = controls_.sample.Font();
    font.characterSet = kShiftJisCharacterSet;
    controls_.sample.SetFont(font);
}

void FontOptions::RequireChoices() const {
    RequireChoice(controls_.face, "Font List");
    RequireChoice(controls_.size, "Size");
    RequireChoice(controls_.offsetX, "X");
    RequireChoice(controls_.offsetY, "Y");
}

GeneratorOptions FontOptions::Read() const {
    RequireChoices();
    return {
        .font = ChosenFont(),
        .offset = {ChosenNumber(controls_.offsetX), ChosenNumber(controls_.offsetY)},
        .fit = {.proportional = controls_.proportional.IsChecked(),
                .margins = {controls_.leftMargin.IsChecked(), controls_.rightMargin.IsChecked()},
                .emptyUnusedCells = controls_.emptyUnusedCells.IsChecked(),
                .spareSpaceCells = controls_.spareSpaceCells.IsChecked()}};
}

// The sample's font supplies the character set, and a face or size that has no chosen item.
FontRequest FontOptions::ChosenFont() const {
    FontRequest font = controls_.sample.Font();
    if (const auto face = controls_.face.ChosenItem()) font.family = *face;
    if (const auto size = controls_.size.ChosenItem()) font.points = std::stoi(*size);
    const int styleIndex = controls_.style.ListIndex();
    const Style& style = styleIndex == ChoiceList::kNoItem ? kStyles.front() : kStyles[styleIndex];
    font.bold = style.bold;
    font.italic = style.italic;
    return font;
}

}  // namespace zelmora
