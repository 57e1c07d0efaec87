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

    // The value at `key` and its length as the resource gives it, or null.
    const void* value_at(const std::string& key, UINT& length) {
        void* value = nullptr;
        length = 0;
        if (VerQueryValueA(data.data(), key.c_str(), &value, &length) == 0) {
            return nullptr;
        }
        return value;
    }

    std::string text(const std::string& name) {
        UINT length = 0;
        const void* value = value_at("\\StringFileInfo\\040904B0\\" + name, length);
        if (value == nullptr || length == 0) {
            return "(" + name + " missing)";
        }
        return static_cast<const char*>(value);
    }

    const VS_FIXEDFILEINFO* fixed() {
        UINT length = 0;
        const void* value = value_at("\\", length);
        if (value == nullptr || length < sizeof(VS_FIXEDFILEINFO)) {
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
    EXPECT_EQ(text("InternalName"), "river-crossing");
    EXPECT_EQ(text("FileDescription"), RIVER_CROSSING_DESCRIPTION);
}

// Windows looks the strings up by the language and code page the resource
// declares: US English in UTF-16, the block the strings above were read from.
TEST_F(VersionResource, DeclaresTheLanguageAndCodePageOfItsStrings) {
    UINT length = 0;
    const void* value = value_at("\\VarFileInfo\\Translation", length);
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(length, 2 * sizeof(WORD));
    const WORD* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], 0x409);
    EXPECT_EQ(translation[1], 1200);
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
    // A release: none of the debug, prerelease, patched or private flags.
    EXPECT_EQ(info->dwFileFlagsMask, static_cast<DWORD>(VS_FFI_FILEFLAGSMASK));
    EXPECT_EQ(info->dwFileFlags, 0U);
    EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(info->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
}
