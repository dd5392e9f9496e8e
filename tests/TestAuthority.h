#pragma once
// Certificates made while a test runs, never kept: a certificate authority of the
// test's own, and certificates it (or they themselves) sign, for chosen names and
// times, each written as PEM files beside their keys.
//
//   const TestAuthority authority(scratch.File("ca"));
//   const TestCertificate server = authority.Issue(scratch.File("server"), {"127.0.0.1"});
//   // authority.CertificateFile, server.CertificateFile, server.KeyFile

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace vuzla::testing {

struct TestCertificate {
  std::string CertificateFile;
  std::string KeyFile;
};

// Which certificate to make: the names it is for (addresses or host names), its
// time of validity from now, whether it is an authority.
struct CertificateForm {
  std::vector<std::string> Names;
  std::chrono::hours ValidFrom{-1};
  std::chrono::hours ValidUntil{24};
  bool Authority = false;
};

namespace tls_detail {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

inline void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("cannot make a test certificate: ") + what);
}

inline Key MakeKey() {
  Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Check(key != nullptr, "key");
  return key;
}

inline void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  Check(extension != nullptr, "extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// Signed by issuer with issuerKey, or by itself when issuer is null.
inline Certificate Make(EVP_PKEY* key, const CertificateForm& form, X509* issuer, EVP_PKEY* issuerKey) {
  static long serial = 1;
  Certificate certificate(X509_new(), X509_free);
  Check(certificate != nullptr, "certificate");
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial++);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), std::chrono::seconds(form.ValidFrom).count());
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), std::chrono::seconds(form.ValidUntil).count());
  X509_set_pubkey(certificate.get(), key);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  const std::string common = !form.Names.empty() ? form.Names[0] : "nobody";
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common.c_str()), -1, -1,
                             0);
  X509_set_issuer_name(certificate.get(), issuer != nullptr ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer != nullptr ? issuer : certificate.get();
  AddExtension(certificate.get(), signer, NID_basic_constraints, form.Authority ? "critical,CA:TRUE" : "CA:FALSE");
  AddExtension(certificate.get(), signer, NID_subject_key_identifier, "hash");
  if (form.Authority) AddExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  if (!form.Authority && !form.Names.empty()) {
    std::string names;
    for (const std::string& each : form.Names) {
      const bool address = each.find_first_not_of("0123456789.:") == std::string::npos;
      names += (names.empty() ? "" : ",") + std::string(address ? "IP:" : "DNS:") + each;
    }
    AddExtension(certificate.get(), signer, NID_subject_alt_name, names);
  }
  Check(X509_sign(certificate.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "signature");
  return certificate;
}

inline TestCertificate Write(const std::string& stem, X509* certificate, EVP_PKEY* key) {
  TestCertificate files{stem + ".pem", stem + ".key"};
  std::FILE* out = std::fopen(files.CertificateFile.c_str(), "w");
  Check(out != nullptr && PEM_write_X509(out, certificate) == 1, "certificate file");
  std::fclose(out);
  out = std::fopen(files.KeyFile.c_str(), "w");
  Check(out != nullptr && PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key file");
  std::fclose(out);
  return files;
}

}  // namespace tls_detail

class TestAuthority {
 public:
  // An authority valid from an hour ago for a day, written as stem.pem and stem.key,
  // named after the file.
  explicit TestAuthority(const std::string& stem)
      : key_(tls_detail::MakeKey()), certificate_(nullptr, X509_free) {
    CertificateForm form;
    form.Names = {"Test authority " + stem.substr(stem.find_last_of('/') + 1)};
    form.Authority = true;
    certificate_ = tls_detail::Make(key_.get(), form, nullptr, nullptr);
    CertificateFile = tls_detail::Write(stem, certificate_.get(), key_.get()).CertificateFile;
  }

  // A certificate this authority signs.
  TestCertificate Issue(const std::string& stem, const CertificateForm& form) const {
    const tls_detail::Key key = tls_detail::MakeKey();
    const auto certificate = tls_detail::Make(key.get(), form, certificate_.get(), key_.get());
    return tls_detail::Write(stem, certificate.get(), key.get());
  }

  // A certificate that signs itself.
  static TestCertificate SelfSigned(const std::string& stem, const CertificateForm& form) {
    const tls_detail::Key key = tls_detail::MakeKey();
    const auto certificate = tls_detail::Make(key.get(), form, nullptr, nullptr);
    return tls_detail::Write(stem, certificate.get(), key.get());
  }

  std::string CertificateFile;

 private:
  tls_detail::Key key_;
  tls_detail::Certificate certificate_;
};

}  // namespace vuzla::testing
