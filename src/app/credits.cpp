#include "app/credits.h"

#include "platform/ui/message_box.h"

namespace zelmora {
namespace {

constexpr char kShownKey[] = "STShow";
constexpr char kShown[] = "4";

constexpr char kCredits[] =
    "コミュニティサイトを運営する皆様\n\r"
    "掲示板のスレッドに投稿してくださった一人目の方\n\r"
    "掲示板のスレッドに投稿してくださった二人目の方\n\r"
    "掲示板のスレッドに投稿してくださった三人目の方\n\r"
    "掲示板のスレッドに投稿してくださった四人目の方\n\r"
    "そのほか解析と開発に参加されたすべての皆様\n\r"
    "\n\r"
    "付記\n\r"
    "fontsフォルダの文字リストを作成された方\n\r"
    "ボタンの画像を作成された方\n\r"
    "アイコンを作成された方\n\r"
    "作品を使わせていただき、ありがとうございます。\n\r";

}  // namespace

void ShowCreditsOnce(Settings& settings) {
    if (settings.Get(kShownKey) == kShown) return;
    ShowMessage(kCredits, "SPECIAL THANKS");
    settings.Set(kShownKey, kShown);
}

}  // namespace zelmora
