/*
 * Generating combines the current set's character list, the options and the flags into a preview
 * and hands it to the view, from which applying then takes it. The range command runs this pair
 * for one set after another, with BatchMode switched on around the loop. The steps take no set
 * number and ask the view for its current set, so they rely on ForEachSet to move it along.
 */
#include "generator/generator_commands.h"

#include <algorithm>

#include "platform/files/files.h"
#include "platform/scope_exit.h"
#include "platform/ui/events.h"
#include "platform/ui/message_box.h"
#include "sheet/failure_list.h"
#include "sheet/set_label.h"

namespace zelmora {

GeneratorCommands::GeneratorCommands(Controls controls, SetView& view, const FontOptions& options,
                                     const ApplyFlags& flags, std::string programFolder)
    : controls_(controls),
      view_(view),
      options_(options),
      flags_(flags),
      programFolder_(std::move(programFolder)) {}

void GeneratorCommands::Generate() {
    if (!view_.HasSet()) return;
    if (!BatchMode && !FileExists(CurrentListPath())) {
        ShowMessage(CurrentListPath() + "　がみつかりません。");
        return;
    }
    const GeneratorOptions options = options_.Read();
    const Generation generation{view_.CurrentSet(), ReadCharacterList(CurrentListPath()), flags_,
                                options.fit};
    // The stated return type matters: without it the lambda would return a copy, and the
    // renderer's reference would refer to a dead temporary.
    const auto render = [&](Character character) -> const Surface& {
        return raster_.RenderChar(character, options.font, options.offset);
    };
    view_.ShowPreview(
        GeneratePreview({view_.CurrentSheet(), view_.StoredWidths()}, generation, render));
}

void GeneratorCommands::Apply() {
    if (!view_.HasSet()) return;
    view_.RequirePreview();
    if (!BatchMode && !Confirm("一時適応します")) return;
    view_.ApplyPreview();
    if (!BatchMode) ShowCompletion();
}

void GeneratorCommands::ApplyRange() {
    const int start = RequireChoice(controls_.rangeStart, "Start");
    const int end = RequireChoice(controls_.rangeEnd, "End");
    options_.RequireChoices();  // A missing choice is reported once, not for every set.
    if (!Confirm("範囲内の物をすべて反映します")) return;

    // The two ends may be chosen in either order: 5 and 2 give first 2 and last 5. The results are
    // references into `start` and `end`, which must therefore stay named variables.
    const auto [first, last] = std::minmax(start, end);
    controls_.rangeStart.SetListIndex(first);
    controls_.rangeEnd.SetListIndex(last);
    ApplySets(first, last);
    ShowCompletion();
}

std::string GeneratorCommands::CurrentListPath() const {
    return CharacterListPath(programFolder_, view_.CurrentSet());
}

void GeneratorCommands::ApplySets(int first, int last) {
    BatchMode = true;
    // Resets the flag however this function is left, also by the throw at its end.
    const ScopeExit endBatch([&] { BatchMode = false; });
    FailureList failures;
    view_.ForEachSet(first, last, [&](int set) {
        // A set without a list is passed over and does not count as a failure.
        if (!FileExists(CurrentListPath())) return;
        // One attempt for both steps, so an exception while generating also skips applying.
        failures.Attempt(SetLabel(set), [&] {
            Generate();
            Apply();
        });
        YieldToEvents();
    });
    failures.ThrowIfAny("次のセットはフォントを生成できなかったため、変更していません。");
}

}  // namespace zelmora
