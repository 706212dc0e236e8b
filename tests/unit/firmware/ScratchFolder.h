/*
 * Gives each test its own folder under the gtest temp directory, named from suite and test, and
 * builds firmware images with a valid header for the firmware tests.
 */
#pragma once
// A folder of its own for one test, removed with everything in it afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

class ScratchFolder {
  public:
    // Needs a running test, since current_test_info is null outside one. Leftovers from an earlier
    // run are removed before the folder is created.
    ScratchFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(::testing::TempDir()) /
                (std::string("firmware-") + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    void write(const std::string& name, const std::string& bytes) const {
        // Overwrites any existing file of that name.
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        // A missing file reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  private:
    std::filesystem::path path_;
};

// A firmware image of `size` bytes with a valid header for model and the version's four bytes.
inline std::string firmwareImage(const std::string& model, const unsigned char (&version)[4],
                                 size_t size) {
    // Layout: magic at bytes 0-3, model from byte 36, the version at bytes 56-59, then a varying
    // pattern from byte 60. size must be at least 60.
    std::string image(size, '\0');
    image.replace(0, 4, "RTLK");
    image.replace(36, model.size(), model);
    for (size_t i = 0; i < 4; ++i)
        image[56 + i] = static_cast<char>(version[i]);
    for (size_t i = 60; i < size; ++i)
        image[i] = static_cast<char>(i * 7 % 251);
    return image;
}
