#pragma once

#include "engine/net/http_client.h"

struct curl_slist;

namespace tarnholt {

/// One request on its way, through its redirects, as a curl handle in the client's multi handle.
class HttpClient::Transfer {
public:
    Transfer(HttpClient& client, const Tracked* owner, HttpRequest request, Callback callback);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    static Transfer& OfHandle(void* easy);

    /// Takes curl's result code, then either follows a redirect or is done.
    void OnEnded(int code);
    bool IsDone() const { return _isDone; }
    bool IsAbandoned() const { return !_owner.IsAlive(); }
    void Deliver() const;

private:
    void _Start();
    bool _AddHeaders();
    bool _FollowRedirect();
    void _ReadHeaders();
    void _Fail(HttpResponse::Result result, std::string error);
    void _Release();
    static size_t _OnBody(char* bytes, size_t size, size_t count, void* self);

    HttpClient& _client;
    void* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    Identity _owner;
    HttpRequest _request;
    Callback _callback;
    HttpResponse _response;
    int _redirectCount = 0;
    bool _isDone = false;
};

}  // namespace tarnholt
