#include "toolkit/pump.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

#include "toolkit/checkbox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/control.h"
#include "toolkit/form.h"
#include "toolkit/platform.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"

namespace tk {

// Form names this struct as a friend, which gives the functions below access to its flags and its
// protected Design().
struct FormLifecycle {
    static void SetLoaded(Form& f, bool v) { f.loaded_ = v; }
    static void SetShown(Form& f, bool v) { f.shown_ = v; }
    static void SetModal(Form& f, bool v) { f.modal_ = v; }
    static void Design(Form& f) { f.Design(); }
};

namespace {

std::vector<Form*> g_loaded;  // in load order
std::deque<InputEvent> g_queue;
std::vector<InputEvent> g_polled;
Form* g_modal = nullptr;
// The last pump delivered nothing and drew nothing: a caller that pumps again at once is
// waiting for something to happen.
bool g_last_pump_idle = false;

bool IsLoaded(const Form* form) {
    return std::find(g_loaded.begin(), g_loaded.end(), form) != g_loaded.end();
}

template <typename F>
void ForEachTimer(Form& form, F&& f) {
    for (Control* control : form.Controls()) {
        if (control->GetKind() == Control::Kind::Timer) {
            f(static_cast<Timer&>(*control));
        }
    }
}

// Input goes only to a shown form, and while a modal form is up, only to that one. A close
// from outside reaches a hidden form too: its window can be destroyed while it is hidden, and
// a form whose window has gone must not live on.
bool Accepts(const InputEvent& event) {
    Form* form = event.form;
    if (form == nullptr || !IsLoaded(form)) {
        return false;
    }
    if (!form->Shown() && event.kind != InputEvent::Kind::Close) {
        return false;
    }
    if (g_modal != nullptr && form != g_modal && event.kind != InputEvent::Kind::Close) {
        return false;
    }
    if (event.control != nullptr && &event.control->Owner() != form) {
        return false;
    }
    return true;
}

// The casts are unchecked: for the last three kinds the back end must have set `control`, and to
// the matching type.
void Deliver(const InputEvent& event) {
    Form& form = *event.form;
    switch (event.kind) {
        case InputEvent::Kind::KeyDown:
            form.Form_KeyDown(event.key_code, event.shift);
            break;
        case InputEvent::Kind::MouseDown:
            form.Form_MouseDown(event.button, event.shift, event.x, event.y);
            break;
        case InputEvent::Kind::MouseMove:
            form.Form_MouseMove(event.button, event.shift, event.x, event.y);
            break;
        case InputEvent::Kind::Close:
            Unload(form, Form::kUnloadFromControlMenu);
            break;
        case InputEvent::Kind::TextEdited:
            static_cast<TextBox*>(event.control)->UserEdited(event.text);
            break;
        case InputEvent::Kind::CheckToggled:
            static_cast<CheckBox*>(event.control)->UserToggled();
            break;
        case InputEvent::Kind::ButtonPressed:
            static_cast<CommandButton*>(event.control)->UserPressed();
            break;
    }
}

void DropEventsOf(const Form& form) {
    std::erase_if(g_queue, [&](const InputEvent& e) { return e.form == &form; });
}

}  // namespace

// Reset comes before Design(), so no value from an earlier load survives where Design() sets
// nothing. The form is listed before Form_Load() runs, so a Load() of the same form from that
// handler returns at once. Form_Load() may also unload the form, which is why callers check
// IsLoaded() afterwards.
void Load(Form& form) {
    if (IsLoaded(&form)) {
        return;
    }
    for (Control* control : form.Controls()) {
        control->Reset();
    }
    FormLifecycle::Design(form);
    FormLifecycle::SetLoaded(form, true);
    FormLifecycle::SetShown(form, false);
    form.MarkChanged();
    g_loaded.push_back(&form);
    Platform().FormLoaded(form);
    const std::int64_t now = Platform().NowUs();
    ForEachTimer(form, [now](Timer& t) { t.Start(now); });
    form.Form_Load();
}

void Unload(Form& form, std::int16_t unload_mode) {
    if (!IsLoaded(&form)) {
        return;
    }
    std::int16_t cancel = 0;
    form.Form_QueryUnload(cancel, unload_mode);
    // The handler can refuse by setting `cancel` to nonzero, or may already have unloaded the form
    // itself; carrying on then would erase an entry that is gone.
    if (cancel != 0 || !IsLoaded(&form)) {
        return;
    }
    // Hiding goes first, so the back end hears of a shown form being hidden before it is unloaded.
    Hide(form);
    Platform().FormUnloaded(form);
    ForEachTimer(form, [](Timer& t) { t.Reset(); });
    g_loaded.erase(std::find(g_loaded.begin(), g_loaded.end(), &form));
    FormLifecycle::SetLoaded(form, false);
    // Hide() returns early for a form that is not shown, so its events are dropped here as well.
    DropEventsOf(form);
}

void Show(Form& form) {
    Load(form);
    if (!IsLoaded(&form) || form.Shown()) {
        return;
    }
    FormLifecycle::SetShown(form, true);
    form.MarkChanged();
    Platform().FormShown(form);
}

void Hide(Form& form) {
    if (!form.Shown()) {
        return;
    }
    FormLifecycle::SetShown(form, false);
    FormLifecycle::SetModal(form, false);
    if (g_modal == &form) {
        g_modal = nullptr;
    }
    Platform().FormHidden(form);
    DropEventsOf(form);
}

// Blocks until the form is unloaded, running rounds meanwhile. If modal form A shows B, `outer`
// holds A while B takes the input; unloading B clears g_modal, and A gets it back below unless it
// was unloaded in the meantime.
void ShowModal(Form& form) {
    Form* const outer = g_modal;
    Load(form);
    if (!IsLoaded(&form)) {
        return;
    }
    FormLifecycle::SetModal(form, true);
    g_modal = &form;
    Show(form);
    while (IsLoaded(&form)) {
        DoEvents();
    }
    g_modal = outer != nullptr && IsLoaded(outer) ? outer : nullptr;
}

namespace {

// Takes what the platform has and delivers it; true when a handler ran. Only what was queued
// when this began is delivered: a handler's own effects wait for the next round.
bool DeliverInput(Backend& platform) {
    g_polled.clear();
    platform.Poll(g_polled);
    // Everything moves to g_queue before a handler runs, because a nested round clears and refills
    // g_polled.
    for (InputEvent& event : g_polled) {
        g_queue.push_back(std::move(event));
    }
    bool delivered = false;
    // The count limits the loop to events present at the start. The test for an empty queue is
    // needed too: with three events, the first handler may open a modal form whose rounds consume
    // the other two.
    for (std::size_t pending = g_queue.size(); pending > 0 && !g_queue.empty(); --pending) {
        // Moved out and popped before delivery, so the event stays valid when its handler unloads
        // the form and the queue is purged.
        InputEvent event = std::move(g_queue.front());
        g_queue.pop_front();
        if (Accepts(event)) {
            Deliver(event);
            delivered = true;
        }
    }
    return delivered;
}

bool AnyShownFormChanged() {
    return std::any_of(g_loaded.begin(), g_loaded.end(),
                       [](const Form* f) { return f->Shown() && f->Changed(); });
}

}  // namespace

void DoEvents() {
    Backend& platform = Platform();
    bool delivered = DeliverInput(platform);

    const std::int64_t now = platform.NowUs();
    // A handler may unload forms, so walk a copy and check each one again.
    const std::vector<Form*> forms = g_loaded;
    for (Form* form : forms) {
        for (Control* control : form->Controls()) {
            if (!IsLoaded(form)) {
                break;
            }
            if (control->GetKind() != Control::Kind::Timer) {
                continue;
            }
            auto& timer = static_cast<Timer&>(*control);
            if (timer.TakeTick(now)) {
                delivered = true;
                if (timer.OnTimer) {
                    timer.OnTimer();
                }
            }
        }
    }

    // Input that comes while the frame waits for its slot is delivered at once: a key that ends
    // the show must not wait for a frame that nobody will see.
    if (AnyShownFormChanged()) {
        while (!platform.AwaitFrame()) {
            delivered = DeliverInput(platform) || delivered;
        }
    }
    bool presented = false;
    for (Form* form : std::vector<Form*>(g_loaded)) {
        if (IsLoaded(form) && form->Shown() && form->TakeChanged()) {
            platform.Present(*form);
            presented = true;
        }
    }

    // A single pump between two steps of the show returns at once; only a caller that comes
    // back to a pump that found nothing, with nothing drawn since, is in a wait loop.
    const bool idle = !delivered && !presented && g_queue.empty();
    const bool waiting = idle && g_last_pump_idle;
    g_last_pump_idle = idle;
    if (waiting) {
        std::int64_t wait = kIdleWaitMaxUs;
        for (Form* form : g_loaded) {
            ForEachTimer(*form, [&](Timer& t) {
                const std::int64_t due = t.DueUs();
                if (due >= 0) {
                    wait = std::min(wait, std::max<std::int64_t>(0, due - now));
                }
            });
        }
        if (wait > 0) {
            platform.Wait(wait);
        }
    }
}

void ResetForms() {
    for (Form* form : g_loaded) {
        FormLifecycle::SetLoaded(*form, false);
        FormLifecycle::SetShown(*form, false);
        FormLifecycle::SetModal(*form, false);
    }
    g_loaded.clear();
    g_queue.clear();
    g_modal = nullptr;
    g_last_pump_idle = false;
}

}  // namespace tk
