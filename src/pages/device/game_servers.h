#pragma once
// The game servers a home-screen widget can watch; the index is what the preferences keep.

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace lumvarro {

struct GenshinServer {
  std::string_view serverId;     // handed to the native widget code
  std::string_view displayName;  // the label shown on the page
};

inline constexpr std::array<GenshinServer, 6> gameServers{{
    {"cn_gf01", "CN"},
    {"cn_qd01", "Bilibili"},
    {"os_asia", "Asia"},
    {"os_euro", "Euro"},
    {"os_usa", "USA"},
    {"os_cht", "CHT"},
}};

// The index a stored "server" text names: "0" to "5"; anything else (missing, not a number, out
// of range) is the first server.
int serverIndexFromStored(const std::optional<QString>& stored);

}  // namespace lumvarro
