#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vivi::platform {

enum class AuthenticationMethod {
  Default,
  HttpBasic,
  HttpDigest,
  HtmlForm,
  Ntlm,
  Negotiate,
  ClientCertificate,
  ServerTrust,
};

// Where credentials apply: a host and port, a realm and a method.
struct ProtectionSpace {
  std::optional<std::string> host;
  int port = 0;
  std::optional<std::string> realm;
  AuthenticationMethod authenticationMethod = AuthenticationMethod::Default;
};

struct AuthenticationChallenge {
  ProtectionSpace protectionSpace;
  // How many answers to this protection space failed before this challenge.
  int previousFailureCount = 0;
};

enum class AuthChallengeDisposition { UseCredential = 0, PerformDefaultHandling = 1, CancelAuthenticationChallenge = 2 };

// How long the platform keeps a credential: while the application runs.
enum class CredentialPersistence { ForSession = 1 };

struct Credential {
  std::string user;
  std::string password;
  CredentialPersistence persistence = CredentialPersistence::ForSession;
  friend bool operator==(const Credential&, const Credential&) = default;
};

// Called exactly once with the answer; a credential only with UseCredential.
using AuthChallengeCompletionHandler = std::function<void(AuthChallengeDisposition, std::optional<Credential>)>;

}  // namespace vivi::platform
