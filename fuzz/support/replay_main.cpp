// Replays kept inputs through a fuzz target without libFuzzer: every file named on the
// command line, and every file of every folder named there, is handed to the target
// once. Fails when nothing was replayed, so that a lost corpus cannot pass unseen, and
// ends, naming the input, where one input hangs the target.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hang_watch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The own time one input may take: many times the slowest kept input with the sanitizers.
constexpr int INPUT_LIMIT_SECONDS = 120;

void Replay(const std::filesystem::path& file, int& count) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy of exactly the file's size, so a read past the end is caught.
    std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
    j7test::Hang_Step("the input " + file.string());
    LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
    ++count;
}

} // namespace

int main(int argc, char** argv) {
    j7test::Start_Hang_Watch(INPUT_LIMIT_SECONDS);
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) Replay(file, count);
        } else if (std::filesystem::is_regular_file(arg)) {
            Replay(arg, count);
        } else {
            std::fprintf(stderr, "replay: %s is neither a file nor a folder\n", argv[i]);
            return 1;
        }
    }
    j7test::Stop_Hang_Watch();
    std::printf("replayed %d inputs\n", count);
    return count > 0 ? 0 : 1;
}
