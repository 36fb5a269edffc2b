#include "generator/form2.h"

#include "sheet/geometry.h"

namespace zelmora {
namespace {

constexpr Colour kBlue = 0xFE0100;
constexpr Colour kRed = 0x0000FF;
constexpr int kFrameWidth = 2;

}  // namespace

Form2::Form2() {
    Command1.OnClick([this] { SetFlags(ApplyFlags().set()); });
    Command2.OnClick([this] { SetFlags(ApplyFlags()); });
    Command3.OnClick([this] { SetFlags(~Check1); });
    Command4.OnClick([this] { window_.Hide(); });
    Picture1.OnClick([this](Point at) { ToggleCellAt(at); });
}

void Form2::Show(const Surface& sheet) {
    Picture1.Canvas().Put(sheet);
    MarkAllCells();
    window_.ShowModal();
}

void Form2::SetFlags(ApplyFlags flags) {
    Check1 = flags;
    MarkAllCells();
}

void Form2::ToggleCellAt(Point pixel) {
    const std::optional<int> cell = CellAt(pixel);
    if (!cell) return;
    Check1.flip(*cell);
    MarkCell(*cell, Check1[*cell]);
}

void Form2::MarkCell(int cell, bool flag) {
    const Colour colour = flag ? kBlue : kRed;
    Surface& canvas = Picture1.Canvas();
    for (const int inset : {0, kCellSize - kFrameWidth}) {
        canvas.FillRectangle(CellCorner(cell) + Point{0, inset}, {kCellSize, kFrameWidth}, colour);
        canvas.FillRectangle(CellCorner(cell) + Point{inset, 0}, {kFrameWidth, kCellSize}, colour);
    }
}

void Form2::MarkAllCells() {
    for (int cell = 0; cell < kCellCount; ++cell) MarkCell(cell, Check1[cell]);
}

}  // namespace zelmora
