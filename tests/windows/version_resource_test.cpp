#include <vector>

#include <gtest/gtest.h>

#include "program_beside.h"

namespace {

// The program's version resource, as Explorer reads it for Properties.
class VersionResource : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = program_beside_tests();
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
        ASSERT_NE(size, 0U) << path << " has no version resource";
        data.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, data.data()));
    }

    std::string text(const std::string& name) {
        void* value = nullptr;
        UINT length = 0;
        const std::string key = "\\StringFileInfo\\040904B0\\" + name;
        if (VerQueryValueA(data.data(), key.c_str(), &value, &length) == 0 || length == 0) {
            return "(" + name + " missing)";
        }
        return static_cast<const char*>(value);
    }

    const VS_FIXEDFILEINFO* fixed() {
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueA(data.data(), "\\", &value, &length) == 0 ||
            length < sizeof(VS_FIXEDFILEINFO)) {
            return nullptr;
        }
        return static_cast<const VS_FIXEDFILEINFO*>(value);
    }

private:
    std::vector<char> data;
};

}  // namespace

TEST_F(VersionResource, NamesTheProductItsVersionAndItsCopyright) {
    EXPECT_EQ(text("ProductName"), "river-crossing");
    EXPECT_EQ(text("ProductVersion"), RIVER_CROSSING_VERSION);
    EXPECT_EQ(text("FileVersion"), RIVER_CROSSING_VERSION);
    EXPECT_EQ(text("LegalCopyright"), RIVER_CROSSING_COPYRIGHT);
    EXPECT_EQ(text("OriginalFilename"), "river-crossing.exe");
}

TEST_F(VersionResource, CarriesTheVersionAsNumbers) {
    const VS_FIXEDFILEINFO* info = fixed();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->dwSignature, 0xFEEF04BDU);
    for (const DWORD version : {info->dwFileVersionMS, info->dwProductVersionMS}) {
        EXPECT_EQ(HIWORD(version), RIVER_CROSSING_VERSION_MAJOR);
        EXPECT_EQ(LOWORD(version), RIVER_CROSSING_VERSION_MINOR);
    }
    for (const DWORD version : {info->dwFileVersionLS, info->dwProductVersionLS}) {
        EXPECT_EQ(HIWORD(version), RIVER_CROSSING_VERSION_PATCH);
        EXPECT_EQ(LOWORD(version), 0);
    }
    EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_APP));
}
