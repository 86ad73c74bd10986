#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/string_tools.h"
#include "pexa_sdk/core/models.h"
#include "pexa_sdk/core/request_info.h"

/// How request bodies are written and answers are read. A client chooses both through its two resolvers.
namespace Pexa {

/// Fills the body of a request.
template <class Input>
class IRequestResolver {
public:
    virtual ~IRequestResolver() = default;

    virtual void Resolve(RequestInfo& requestInfo, const Input& input) const = 0;
};

class IPexaRequestResolver : public IRequestResolver<std::vector<EventItem>>,
                             public IRequestResolver<LoginInfo>,
                             public IRequestResolver<ISerializableObject> {
public:
    using IRequestResolver<std::vector<EventItem>>::Resolve;
    using IRequestResolver<LoginInfo>::Resolve;
    using IRequestResolver<ISerializableObject>::Resolve;
};

/// Writes compact JSON.
class PexaRequestResolver : public IPexaRequestResolver {
public:
    void Resolve(RequestInfo& requestInfo, const std::vector<EventItem>& events) const override;
    void Resolve(RequestInfo& requestInfo, const LoginInfo& loginInfo) const override;
    void Resolve(RequestInfo& requestInfo, const ISerializableObject& record) const override;
};

namespace JsonHelper {

/// Throws for a text that is no such record; the message never quotes the text.
template <class T>
T FromJson(const std::string& json) {
    std::string error;
    auto record = engine::json::Parse<T>(json, &error);
    if (!record) throw std::runtime_error(error);
    return std::move(*record);
}

template <class T>
std::vector<T> ArrayFromJson(const std::string& json) {
    return FromJson<std::vector<T>>(json);
}

template <class T>
struct Wrapper {
    std::vector<T> Items;

    void Describe(engine::json::Fields& field) { field("Items", Items); }
};

template <class T>
std::string ArrayToJsonString(const std::vector<T>& array) {
    return engine::json::Write(Wrapper<T>{array});
}

}  // namespace JsonHelper

/// Reads an answer, and throws when it is unreadable.
template <class T>
class IResponseFormatter {
public:
    virtual ~IResponseFormatter() = default;

    virtual std::optional<T> Deserialize(const std::string& buffer) const = 0;
};

/// An empty answer is no record.
template <class T>
class JsonFormatter : public IResponseFormatter<T> {
public:
    std::optional<T> Deserialize(const std::string& buffer) const override {
        return buffer.empty() ? std::nullopt : std::optional(JsonHelper::FromJson<T>(buffer));
    }
};

/// An answer that is not UTF-8 reads as "".
class StringFormatter : public IResponseFormatter<std::string> {
public:
    std::optional<std::string> Deserialize(const std::string& buffer) const override {
        return engine::EncodeUtf8(engine::DecodeUtf8(buffer)) == buffer ? buffer : "";
    }
};

/// An empty answer is an empty list.
class MailBoxItemFormatter : public IResponseFormatter<std::vector<MailBoxItem>> {
public:
    std::optional<std::vector<MailBoxItem>> Deserialize(const std::string& buffer) const override;
};

class IPexaResponseResolver {
public:
    virtual ~IPexaResponseResolver() = default;

    virtual const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const = 0;
    virtual const IResponseFormatter<std::vector<MailBoxItem>>& GetMailBoxResponseFormatter() const = 0;
};

class JsonResonseResolver : public IPexaResponseResolver {
public:
    const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const override {
        return loginResponseJsonFormatter;
    }
    const IResponseFormatter<std::vector<MailBoxItem>>& GetMailBoxResponseFormatter() const override {
        return mailboxFormmater;
    }

private:
    JsonFormatter<LoginResponse> loginResponseJsonFormatter;
    MailBoxItemFormatter mailboxFormmater;
};

/// Picks the formatter of a result type; any type that the client has no say in is read as JSON.
class ResponseResolver {
public:
    explicit ResponseResolver(const IPexaResponseResolver& responseResolver) : responseResolver(responseResolver) {}

    template <class T>
    decltype(auto) GetFormatter() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return StringFormatter();
        } else if constexpr (std::is_same_v<T, LoginResponse>) {
            return responseResolver.GetLoginResponseFormatter();
        } else if constexpr (std::is_same_v<T, std::vector<MailBoxItem>>) {
            return responseResolver.GetMailBoxResponseFormatter();
        } else {
            return JsonFormatter<T>();
        }
    }

private:
    const IPexaResponseResolver& responseResolver;
};

namespace PexaSerializer {

void LogFailure(const std::type_info& type, const std::exception& failure);

/// An unreadable answer is logged, and gives no record.
template <class T>
std::optional<T> Deserialize(const std::string& buffer, const ResponseResolver& resolver) {
    try {
        return resolver.GetFormatter<T>().Deserialize(buffer);
    } catch (const std::exception& failure) {
        LogFailure(typeid(T), failure);
        return std::nullopt;
    }
}

}  // namespace PexaSerializer

}  // namespace Pexa
