// Times the long commands of the real program, from OK in the question to the completion box, and
// ordinary tools doing like work. Each round starts a new process; the medians are printed.
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

#include "platform/files/replace_file.h"
#include "sheet/set_label.h"
#include "support/desktop.h"
#include "support/font_bytes.h"
#include "support/tools.h"

namespace zelmora {
namespace {

// An odd number, so that the median is the middle sample, the third of five.
constexpr int kRounds = 5;
constexpr int kRepeats = 12;
constexpr int kSets = 256;
constexpr int kGlyphs = kSets * 256;
constexpr char kFace[] = "VL Gothic";

// Size 7 of the list is 12 points.
const std::string kSettings = std::string("[Data]\nSTShow=4\nCmbFontSize=7\nlstfont=") + kFace;

// Keeps its values sorted as they are added, so that the median is found by position alone. An
// even number of samples would give the upper of the two middle ones, and there must be at least
// one.
class Samples {
public:
    void Add(double value) { values_.insert(std::ranges::lower_bound(values_, value), value); }
    double Median() const { return values_[values_.size() / 2]; }

private:
    std::vector<double> values_;
};

double Seconds(const std::function<void()>& work) {
    sync();  // Or this would pay for what the last measurement left unwritten.
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The question and the completion box have the same title, so the same wait serves for both. The
// first Return starts the command and counts in the time; the last one only closes the completion
// box and does not.
double TimeCommand(Desktop& desktop, Point button) {
    desktop.Click(button);
    desktop.AwaitDialog("確認");
    const double seconds = Seconds([&] {
        desktop.Press({"Return"});
        desktop.AwaitDialog("確認");
    });
    desktop.Press({"Return"});
    return seconds;
}

// The field name must include its colon, because the file is read word by word. Sizes there are in
// units of 1024 bytes, so 48828 gives 50.0 MB.
double Megabytes(const Desktop& desktop, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(desktop.ProcessId()) + "/status");
    std::string word;
    while (status >> word && word != field) continue;
    status >> word;
    return std::stod(word) * 1024 / 1e6;
}

// The yardstick's own output says which characters it rendered.
std::u32string RunOtf2bdf(const TempFolder& folder, Samples& secondsPerGlyph) {
    // Turns the family name into a font file, so that otf2bdf renders the face that the settings
    // select.
    const std::string file = RunTool("fc-match", {"--format=%{file}", kFace});
    // Its exit code is not 0 even when all went well.
    const double seconds = Seconds([&] {
        // 12 points at 96 dots per inch are 12 × 96 / 72 = 16 pixels, the height of a glyph.
        QProcess::execute(
            "otf2bdf", {"-p", "12", "-r", "96", "-o", folder.Path("a.bdf").c_str(), file.c_str()});
    });
    std::u32string characters;
    std::ifstream bdf(folder.Path("a.bdf"));
    for (std::string line; std::getline(bdf, line);) {
        // The prefix has nine characters, so "ENCODING 20124" adds U+4E9C.
        if (line.starts_with("ENCODING ")) characters += std::stoi(line.substr(9));
    }
    // The face has its own number of glyphs and the program fills 65,536, so the two can only be
    // compared by the time per glyph.
    secondsPerGlyph.Add(seconds / static_cast<double>(characters.size()));
    return characters;
}

// Goes round the face's characters until all 65,536 cells have one, so that the range command has
// a glyph to render everywhere. Blanks would leave cells empty and control characters could break
// the lines, so both are taken out first. At least one character must remain, since the index is
// taken modulo their number.
void WriteFullLists(const TempFolder& folder, std::u32string characters) {
    std::erase_if(characters, [](char32_t c) { return c <= U' ' || c == U'\u3000'; });
    for (int set = 0; set < kSets; ++set) {
        std::u32string list;
        for (int cell = 0; cell < 256; ++cell) {
            list += characters[(256 * set + cell) % characters.size()];
            if (cell % 16 == 15) list += U'\n';
        }
        folder.Write("fonts/" + SetLabel(set) + ".txt",
                     QString::fromStdU32String(list).toStdString());
    }
}

double TimeMogrify(const TempFolder& folder) {
    std::vector<std::string> pictures;
    for (int set = 0; set < kSets; ++set) pictures.push_back(folder.Path(SetLabel(set) + ".bmp"));
    return Seconds([&] { RunTool("mogrify", pictures); });
}

// What writing the pictures alone takes: unlike mogrify, we wait until each file is on it.
double TimeDisk(const TempFolder& folder) {
    const std::string picture = folder.Read("000.bmp");
    return Seconds([&] {
        for (int set = 0; set < kSets; ++set)
            ReplaceFile(folder.Path(SetLabel(set) + ".bmp"), picture);
    });
}

void OpenFont(Desktop& desktop, const TempFolder& folder) {
    desktop.Click(spot::kOpen);
    desktop.ChooseFile("開く", folder.Path("font.dat"));
}

// The goal is only printed: a ratio above it does not change the exit code.
void PrintRatio(const char* name, double ours, double theirs, const char* unit, double goal) {
    std::printf("%-12s %7.2f %s against %7.2f: ratio %.2f (goal: at most %.1f)\n", name, ours, unit,
                theirs, ours / theirs, goal);
}

void MeasureSpeed(const TempFolder& folder) {
    Samples saveAll, openAll, applyRange, mogrify, otf2bdf, disk;
    for (int round = 0; round < kRounds; ++round) {
        WriteFullLists(folder, RunOtf2bdf(folder, otf2bdf));
        Desktop desktop(folder);
        OpenFont(desktop, folder);
        saveAll.Add(TimeCommand(desktop, spot::kSaveAllBmp));
        openAll.Add(TimeCommand(desktop, spot::kOpenAllBmp));
        applyRange.Add(TimeCommand(desktop, spot::kApplyRange) / kGlyphs);
        // This overwrites all the pictures with the first one, so the program's commands must have
        // been timed before it.
        disk.Add(TimeDisk(folder));
        mogrify.Add(TimeMogrify(folder));
    }
    PrintRatio("save all", saveAll.Median(), mogrify.Median(), "s, mogrify", 1.5);
    std::printf("             (writing and flushing the files alone: %.2f s)\n", disk.Median());
    PrintRatio("open all", openAll.Median(), mogrify.Median(), "s, mogrify", 1.5);
    PrintRatio("apply range", applyRange.Median() * 1e6, otf2bdf.Median() * 1e6,
               "µs a glyph, otf2bdf", 2);
}

// Keeps one process through all the repeats and uses the lists that MeasureSpeed left in the
// folder. A figure that grows from repeat to repeat shows memory that is not given back.
void MeasureMemory(const TempFolder& folder) {
    Desktop desktop(folder);
    std::printf("MB in memory after each repeat of the commands:");
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        OpenFont(desktop, folder);
        for (const Point button : {spot::kSaveAllBmp, spot::kOpenAllBmp, spot::kApplyRange}) {
            TimeCommand(desktop, button);
        }
        std::printf(" %.1f", Megabytes(desktop, "VmRSS:"));
    }
    // VmHWM is the highest value that VmRSS has reached, so it includes peaks between the repeats.
    std::printf("\npeak %.1f MB (goal: at most 80)\n", Megabytes(desktop, "VmHWM:"));
}

}  // namespace
}  // namespace zelmora

// The handler belongs to the whole function, so the folder object is already destroyed when the
// message is printed.
int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const zelmora::TempFolder folder;
    folder.Write("font.ini", zelmora::kSettings);
    folder.Write("font.dat", zelmora::FontBytes::Tidy().bytes);
    zelmora::MeasureSpeed(folder);
    zelmora::MeasureMemory(folder);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
