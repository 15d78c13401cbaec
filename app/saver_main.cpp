#include "app/saver_main.h"

#include "config/form3.h"
#include "show/form1.h"
#include "show/show_state.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/random.h"
#include "toolkit/text.h"

namespace {

// Only the first two characters of the host's command line count: "/c:1234" and "/S" alike.
constexpr std::size_t kSwitchLength = 2;

[[noreturn]] void RunShow() {
    tk::Load(form1);
    tk::Randomize();
    tk::Show(form1);
    while (ShowRunning) {
        tk::DoEvents();
    }
    tk::EndProcess();
}

}  // namespace

void SaverMain() {
    if (tk::PrevInstance()) {
        tk::EndProcess();
    }
    const tk::Text command = tk::UCase(tk::Left(tk::Command(), kSwitchLength));
    if (command == u"/C") {
        // The dialog's QueryUnload ends the process; this is only the guard behind it.
        tk::ShowModal(form3);
        tk::EndProcess();
    }
    if (command != u"/S") {
        tk::EndProcess();
    }
    RunShow();
}
