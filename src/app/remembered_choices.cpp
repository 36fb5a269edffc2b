#include "app/remembered_choices.h"

#include "platform/files/text.h"

namespace zelmora {
namespace {

struct RememberedIndex {
    const char* key;
    ComboBox Form1Layout::*list;
    int defaultIndex;
};

constexpr RememberedIndex kIndexes[] = {
    {"CmbFontSize", &Form1Layout::CmbFontSize, 5},  // 10 points
    {"CmbFontProp", &Form1Layout::CmbFontprop, 0},  // regular
    {"Cmbx", &Form1Layout::Cmbx, 10},               // no offset
    {"Cmby", &Form1Layout::Cmby, 10},
};

struct RememberedState {
    const char* key;
    CheckBox Form1Layout::*box;
};

constexpr RememberedState kStates[] = {
    {"C1Value", &Form1Layout::Check1}, {"C2Value", &Form1Layout::Check2},
    {"C3Value", &Form1Layout::Check3}, {"C4Value", &Form1Layout::Check4},
    {"C5Value", &Form1Layout::Check5},
};

constexpr char kFaceKey[] = "lstfont";

void RestoreIndex(ChoiceList& list, const std::string& stored, int defaultIndex) {
    const int index = ParseInteger(stored).value_or(defaultIndex);
    list.SetListIndex(index >= 0 && index < list.Count() ? index : defaultIndex);
}

void RestoreFace(ChoiceList& list, const std::string& stored) {
    for (int index = 0; index < list.Count(); ++index) {
        if (list.Item(index) == stored) return list.SetListIndex(index);
    }
    if (list.Count() > 0) list.SetListIndex(0);
}

void RestoreState(CheckBox& box, const std::string& stored) {
    if (stored == "0" || stored == "1") box.SetChecked(stored == "1");
}

}  // namespace

void RestoreChoices(Form1Layout& form, const Settings& settings) {
    for (const auto& [key, list, defaultIndex] : kIndexes) {
        RestoreIndex(form.*list, settings.Get(key), defaultIndex);
    }
    RestoreFace(form.LstFont, settings.Get(kFaceKey));
    for (const auto& [key, box] : kStates) RestoreState(form.*box, settings.Get(key));
}

void StoreChoices(const Form1Layout& form, Settings& settings) {
    for (const auto& [key, list, defaultIndex] : kIndexes) {
        settings.Set(key, std::to_string((form.*list).ListIndex()));
    }
    settings.Set(kFaceKey, form.LstFont.ChosenItem().value_or(""));
    for (const auto& [key, box] : kStates) settings.Set(key, (form.*box).IsChecked() ? "1" : "0");
}

}  // namespace zelmora
