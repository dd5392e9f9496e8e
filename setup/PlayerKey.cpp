/*
 * Finds or makes the player's key in the folder that holds the options file, and tells a failure
 * through files.
 */
#include "setup/PlayerKey.h"

#include <QFileInfo>

namespace vuzla {

QString PlayerKeyPath() { return QFileInfo(KeptFiles::PathOf(Kept::Options)).absolutePath() + "/player.key"; }

std::optional<net::Identity> PlayerKey(KeptFiles& files) {
  const auto held = files.Lock(Kept::Options);
  if (!files.MakeFolder(Kept::Options)) return std::nullopt;
  std::string error;
  // The lock above is held until return, so it covers this.
  auto identity = net::Identity::LoadOrMake(PlayerKeyPath().toStdString(), error);
  if (!identity) files.Say(QString::fromStdString("the player's key cannot be had: " + error));
  return identity;
}

}  // namespace vuzla
