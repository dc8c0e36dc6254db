// The registration entry points over our own registry file.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ReferenceRc4.h"
#include "TempFolder.h"
#include "tesklock/Registration.h"

namespace {

namespace fs = std::filesystem;
using cipher_test::ReadFile;
using cipher_test::TempFolder;
using cipher_test::WriteFile;

class RegistrationTest : public ::testing::Test {
protected:
    // Runs after the members are made, so each test points the library at a registry file inside
    // its own fresh folder; folder must be declared before registry, which is built from it.
    RegistrationTest() { tesklock::SetRegistryFile(registry); }

    TempFolder folder;
    fs::path registry = folder / "tesklock.registry";
};

TEST_F(RegistrationTest, RegisterMapsProgIdToALibraryThatServesIt) {
    // One line belongs to another ProgId and must survive; the other is an old entry of ours,
    // which must be replaced rather than kept.
    WriteFile(registry, "Other.Control=/opt/other.so\nTeskEncrypt22a.TeskEncrypt=/stale/path.so\n");
    ASSERT_EQ(DllRegisterServer(), tesklock::kOk);

    EXPECT_EQ(tesklock::FindServer(registry, "Other.Control"), fs::path("/opt/other.so"));
    const auto server = tesklock::FindServer(registry, tesklock::kProgId);
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(ReadFile(registry).find("/stale/path.so"), std::string::npos);

    // Loading the registered file gives this very library and its class object.
    void* handle = dlopen(server->c_str(), RTLD_NOW | RTLD_NOLOAD);
    // With RTLD_NOLOAD, dlopen succeeds only for a library already loaded in this process, so a
    // handle proves the registered path names a loaded library.
    ASSERT_NE(handle, nullptr) << server->string();
    // The exported symbol's address must equal the one this test is linked against.
    EXPECT_EQ(dlsym(handle, "DllGetClassObject"), reinterpret_cast<void*>(&DllGetClassObject));
    // Gives back the reference that dlopen took.
    dlclose(handle);
}

TEST_F(RegistrationTest, UnregisterRemovesOnlyOurLine) {
    WriteFile(registry, "Other.Control=/opt/other.so\n");
    ASSERT_EQ(DllRegisterServer(), tesklock::kOk);
    ASSERT_EQ(DllUnregisterServer(), tesklock::kOk);
    EXPECT_FALSE(tesklock::FindServer(registry, tesklock::kProgId).has_value());
    EXPECT_EQ(ReadFile(registry), "Other.Control=/opt/other.so\n");
    // Not registered (or no registry at all) is no error.
    EXPECT_EQ(DllUnregisterServer(), tesklock::kOk);
    // With no registry file at all, unregistering must still succeed and must not create the file.
    fs::remove(registry);
    EXPECT_EQ(DllUnregisterServer(), tesklock::kOk);
    EXPECT_FALSE(fs::exists(registry));
}

TEST_F(RegistrationTest, UnwritableRegistryFails) {
    // The parent folder doesn't exist, so the registry can't be written.
    tesklock::SetRegistryFile(folder / "missing" / "tesklock.registry");
    EXPECT_EQ(DllRegisterServer(), tesklock::kRegistrationFailed);
}

TEST_F(RegistrationTest, ClassObjectOnlyForOurProgId) {
    // A dummy non-null value shows that a failed lookup writes nullptr back.
    tesklock::ClassFactory* factory = reinterpret_cast<tesklock::ClassFactory*>(1);
    EXPECT_EQ(DllGetClassObject("Other.Control", &factory), tesklock::kClassNotAvailable);
    EXPECT_EQ(factory, nullptr);
    // A null out-pointer is rejected even for our ProgId.
    EXPECT_EQ(DllGetClassObject(tesklock::kProgId, nullptr), tesklock::kInvalidPointer);

    ASSERT_EQ(DllGetClassObject(tesklock::kProgId, &factory), tesklock::kOk);
    ASSERT_NE(factory, nullptr);
    auto control = factory->CreateInstance();
    std::string pass = "Key", text = "Plaintext", output;
    ASSERT_TRUE(control->Encrypt(pass, text, output));
    // For nine bytes the expected value is the same as one unbroken key stream.
    EXPECT_EQ(output, cipher_test::XorRekeyed(cipher_test::KeyOf("Key"), "Plaintext"));
}

TEST_F(RegistrationTest, CanUnloadOnlyWithoutLiveControlsOrLocks) {
    tesklock::ClassFactory* factory = nullptr;
    ASSERT_EQ(DllGetClassObject(tesklock::kProgId, &factory), tesklock::kOk);
    // Holding the class factory alone doesn't keep the library loaded; live controls and server
    // locks do.
    EXPECT_EQ(DllCanUnloadNow(), tesklock::kOk);
    {
        auto control = factory->CreateInstance();
        EXPECT_EQ(DllCanUnloadNow(), tesklock::kFalse);
    }
    EXPECT_EQ(DllCanUnloadNow(), tesklock::kOk);
    factory->LockServer(true);
    EXPECT_EQ(DllCanUnloadNow(), tesklock::kFalse);
    factory->LockServer(false);
    EXPECT_EQ(DllCanUnloadNow(), tesklock::kOk);
}

}  // namespace
