#pragma once
// Form operations and the event pump. Handlers run only inside these calls.

#include <cstdint>

namespace tk {

class Form;

// Creates the form hidden with its design values, starts its timers and runs its Load handler.
// Loading a loaded form does nothing.
void Load(Form& form);
// Runs QueryUnload; unless the handler cancels, destroys the window with its timers.
// `unload_mode` tells the handler why: 1 for code, 0 for the window closed from outside.
void Unload(Form& form, std::int16_t unload_mode = 1);
// Loads the form if needed and puts it on the screen; returns at once.
void Show(Form& form);
// Loads and shows the form, then processes events until it has been unloaded. While it is up,
// no other form receives input.
void ShowModal(Form& form);
void Hide(Form& form);

// Delivers queued input and due timer ticks, then draws every shown form that changed as one
// frame, and returns without waiting for more. Only when it finds nothing to do twice in a row
// (a wait loop around it) does the second call wait for the platform, never past the next
// timer's due time and never longer than kIdleWaitMaxUs, so such loops do not spin a core.
void DoEvents();

// The platform's wait ends early when input arrives, and the timers bound it, so this cap only
// keeps a pump from sleeping for ever. It is long: every wake-up costs, and a wait loop that
// woke every few milliseconds (the scroll's, between its ticks) cost the show several times
// the CPU of the screen savers it stands beside.
inline constexpr std::int64_t kIdleWaitMaxUs = 100'000;

// For tests: forget every loaded form and queued event.
void ResetForms();

}  // namespace tk
