// The commands that generate a preview and apply it, for the current set or for a range of sets.
#pragma once

#include <string>

#include "generator/character_raster.h"
#include "generator/font_options.h"
#include "generator/generation.h"
#include "platform/ui/lists.h"
#include "sheet/set_view.h"

namespace zelmora {

class GeneratorCommands {
public:
    struct Controls {
        ComboBox& rangeStart;
        ComboBox& rangeEnd;
    };

    GeneratorCommands(Controls controls, SetView& view, const FontOptions& options,
                      const ApplyFlags& flags, std::string programFolder);

    void Generate();
    void Apply();
    void ApplyRange();

private:
    std::string CurrentListPath() const;
    void ApplySets(int first, int last);

    Controls controls_;
    SetView& view_;
    const FontOptions& options_;
    const ApplyFlags& flags_;
    std::string programFolder_;
    CharacterRaster raster_;

    // True while a range is applied: generating and applying then neither ask nor report.
    bool BatchMode = false;
};

}  // namespace zelmora
