#pragma once
// The seam between the toolkit's model and a real or scripted platform.

#include <cstdint>
#include <vector>

#include "toolkit/input_event.h"
#include "toolkit/style.h"
#include "toolkit/text.h"

namespace tk {

class Form;

struct SizeF {
    float width = 0;
    float height = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Screen, in twips, read afresh at every call.
    virtual float ScreenWidth() = 0;
    virtual float ScreenHeight() = 0;
    // 1440 / logical DPI: 15 at 96 DPI.
    virtual float TwipsPerPixelX() = 0;
    virtual float TwipsPerPixelY() = 0;

    // A monotonic clock in microseconds, and the time of day as "HH:MM:SS", 24-hour.
    virtual std::int64_t NowUs() = 0;
    virtual Text TimeOfDay() = 0;

    // Process services.
    virtual Text CommandLine() = 0;
    virtual bool PrevInstance() = 0;
    [[noreturn]] virtual void EndProcess() = 0;

    // Windows. A loaded form has a hidden window; a shown one is on the screen.
    virtual void FormLoaded(Form& form) = 0;
    virtual void FormShown(Form& form) = 0;
    virtual void FormHidden(Form& form) = 0;
    virtual void FormUnloaded(Form& form) = 0;
    // Waits for the display's next frame slot (one refresh after the last frame); returns false
    // early when input arrives first, so that the pump can deliver it without waiting a frame.
    virtual bool AwaitFrame() = 0;
    // Puts the form's changed model on the screen as one frame, in the slot AwaitFrame reached.
    virtual void Present(Form& form) = 0;
    // What the window system adds around a framed form's client area, in twips.
    virtual SizeF FrameSize(const Form& form) = 0;

    // Text measure for auto-sized labels, in twips.
    virtual float TextWidth(const Font& font, const Text& text) = 0;
    virtual float TextHeight(const Font& font) = 0;

    virtual void SetPointerVisible(bool visible) = 0;

    // Takes what the platform has queued without waiting.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    // Waits for platform events, at most `max_us`; returns early when one arrives.
    virtual void Wait(std::int64_t max_us) = 0;
};

}  // namespace tk
