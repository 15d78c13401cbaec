// Draws the character pictures and the icon and writes them into the given directory
// (normally assets/). The output depends on nothing but this program, so running it again
// reproduces the committed files byte for byte.

#include <cstdio>
#include <exception>

#include "artwork.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    try {
        art::WriteAssets(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ssw_drawassets: %s\n", e.what());
        return 1;
    }
    for (const art::Asset& asset : art::Assets()) {
        std::printf("wrote %s/%s\n", argv[1], asset.file_name);
    }
    return 0;
}
