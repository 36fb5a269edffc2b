#include "app/form1.h"
#include "platform/files/files.h"
#include "platform/ui/application.h"

int main() {
    zelmora::Application application("Zelmora");
    zelmora::Form1 form(zelmora::GetProgramFolder());
    form.Load();
    return application.Run();
}
