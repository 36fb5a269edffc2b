// The commands that take sheets to a paint program and back, as one BMP file for each set.
#pragma once

#include <string>

#include "sheet/bmp_folder.h"
#include "sheet/set_view.h"

namespace zelmora {

class SheetFileCommands {
public:
    SheetFileCommands(SetView& view, const BmpFolder& folder) : view_(view), folder_(folder) {}

    void Save();
    void Open();
    void SaveAll();
    void OpenAll();

private:
    std::string PathOf(int set) const;
    void DecodeFile(const std::string& path);

    SetView& view_;
    const BmpFolder& folder_;
};

}  // namespace zelmora
