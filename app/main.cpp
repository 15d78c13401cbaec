/*
 * Installs the Qt back end as the platform before SaverMain runs, since everything after draws on
 * it; a picture that cannot be decoded ends with status 1.
 */
#include <cstdio>

#include "app/identity.h"
#include "app/saver_main.h"
#include "toolkit/picture.h"
#include "toolkit/platform.h"
#include "toolkit/standard_streams.h"

int main(int argc, char** argv) {
    tk::EnsureStandardStreams();
    tk::qt::QtBackend platform(argc, argv, app::kIdentity);
    tk::SetPlatform(&platform);
    try {
        SaverMain();
    } catch (const tk::PictureError& e) {
        std::fprintf(stderr, "ssstarwick: %s\n", e.what());
        return 1;
    }
}
