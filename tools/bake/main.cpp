// Turns one file of Assets/Sources into the resource that the game loads. The build runs it.
#include "Picture.h"
#include "Sound.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: bake SOURCE OUTPUT\n");
        return 2;
    }
    try {
        const std::filesystem::path source = argv[1], output = argv[2];
        create_directories(output.parent_path());
        output.extension() == ".wav" ? BakeSound(source, output) : BakePicture(source, output);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
