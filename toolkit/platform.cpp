/*
 * Forwards screen, process and clock requests to the one installed back end, so SetPlatform must
 * run before any call that reaches Platform(), which otherwise aborts. The pointer's display count
 * is kept here, and the back end is told only whether the pointer is to be visible.
 */
#include "toolkit/platform.h"

#include <cstdio>
#include <cstdlib>

namespace tk {
namespace {

Backend* g_backend = nullptr;
int g_cursor_count = 0;

}  // namespace

Backend& Platform() {
    if (g_backend == nullptr) {
        std::fputs("ssstarwick: no platform back end installed\n", stderr);
        std::abort();
    }
    return *g_backend;
}

void SetPlatform(Backend* backend) {
    g_backend = backend;
    // Hides counted under the previous back end do not carry over to the next.
    g_cursor_count = 0;
}

float PixelsToTwipsX(float pixels) {
    return pixels * Platform().TwipsPerPixelX();
}
float PixelsToTwipsY(float pixels) {
    return pixels * Platform().TwipsPerPixelY();
}
float TwipsToPixelsX(float twips) {
    return twips / Platform().TwipsPerPixelX();
}
float TwipsToPixelsY(float twips) {
    return twips / Platform().TwipsPerPixelY();
}

namespace Screen {
float Width() {
    return Platform().ScreenWidth();
}
float Height() {
    return Platform().ScreenHeight();
}
float TwipsPerPixelX() {
    return Platform().TwipsPerPixelX();
}
float TwipsPerPixelY() {
    return Platform().TwipsPerPixelY();
}
}  // namespace Screen

Text Command() {
    return Platform().CommandLine();
}
bool PrevInstance() {
    return Platform().PrevInstance();
}
void EndProcess() {
    Platform().EndProcess();
    std::abort();  // a back end's EndProcess never returns
}
Text Time() {
    return Platform().TimeOfDay();
}

int ShowCursor(int show) {
    // Calls nest: from 0, two hides give -2, and the pointer is visible again only after two
    // shows, at 0.
    g_cursor_count += show == 0 ? -1 : 1;
    Platform().SetPointerVisible(g_cursor_count >= 0);
    return g_cursor_count;
}

int CursorDisplayCount() {
    return g_cursor_count;
}

}  // namespace tk
