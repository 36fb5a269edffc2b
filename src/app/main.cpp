#include "app/form1.h"
#include "platform/application.h"
#include "platform/files.h"

int main() {
    zelmora::Application application("Zelmora");
    zelmora::Form1 form(zelmora::GetProgramFolder());
    form.Load();
    return application.Run();
}
