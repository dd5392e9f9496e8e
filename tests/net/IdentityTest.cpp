// The player's key: made once and kept readable by its user alone, the same key read
// back, and signatures that prove the key for one challenge and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "net/Identity.h"
#include "tests/ScratchFolder.h"

namespace vuzla::net {
namespace {

TEST(Identity, AKeyIsMadeOnceAndKeptForItsUserAlone) {
  const testing::ScratchFolder scratch("identity");
  const std::string path = scratch.File("player.key");
  std::string error;
  const auto made = Identity::LoadOrMake(path, error);
  ASSERT_TRUE(made) << error;
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  const auto again = Identity::LoadOrMake(path, error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->PublicKey(), made->PublicKey());
  EXPECT_TRUE(IsHexadecimal(made->PublicKey(), PublicKeyDigits));
  // Saving again replaces the file whole and leaves nothing beside it.
  ASSERT_TRUE(Identity::Make().Save(path, error)) << error;
  EXPECT_NE(Identity::Load(path, error)->PublicKey(), made->PublicKey());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path), {}), 1);

  // A file that holds no key is not replaced by a new one: the player would lose theirs.
  const std::string bad = scratch.File("bad.key");
  std::ofstream(bad) << "-----BEGIN PRIVATE KEY-----\nnot a key\n-----END PRIVATE KEY-----\n";
  EXPECT_FALSE(Identity::LoadOrMake(bad, error));
  EXPECT_NE(error.find("holds no player's key"), std::string::npos) << error;
  EXPECT_FALSE(Identity::Load(scratch.File("missing.key"), error));
}

TEST(Identity, ASignatureProvesOneKeyForOneChallenge) {
  const Identity ana = Identity::Make(), ben = Identity::Make();
  const std::string challenge(ChallengeDigits, 'a'), other(ChallengeDigits, 'b');
  const std::string signature = ana.Sign(challenge);
  ASSERT_TRUE(IsHexadecimal(signature, SignatureDigits));
  EXPECT_TRUE(Proves(ana.PublicKey(), challenge, signature));
  std::string flipped = signature;
  flipped[10] = flipped[10] == '0' ? '1' : '0';
  struct Case {
    const char* What;
    std::string Key, Challenge, Signature;
  };
  const Case refused[] = {
      {"another challenge", ana.PublicKey(), other, signature},
      {"another key", ben.PublicKey(), challenge, signature},
      {"a changed signature", ana.PublicKey(), challenge, flipped},
      {"a short signature", ana.PublicKey(), challenge, signature.substr(2)},
      {"not a key", std::string(PublicKeyDigits, 'z'), challenge, signature},
  };
  for (const Case& c : refused) EXPECT_FALSE(Proves(c.Key, c.Challenge, c.Signature)) << c.What;
  EXPECT_NE(KeyFingerprint(ana.PublicKey()), KeyFingerprint(ben.PublicKey()));
  EXPECT_EQ(KeyFingerprint(ana.PublicKey()).size(), 64u);
}

}  // namespace
}  // namespace vuzla::net
