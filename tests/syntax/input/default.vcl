vcl 4.1;
# Varnish configuration for www.example.com
# TODO: move the purge ACL into its own include file
import std;
import directors;
import cookie from "/usr/lib/varnish/vmods/libvmod_cookie.so";
include "/etc/varnish/backends.vcl";

probe healthcheck {
    .url = "/healthz";
    .timeout = 2s;
    .interval = 5s;
    .window = 5;
    .threshold = 3;
}

backend app1 {
    .host = "10.20.0.21";
    .port = "8080";
    .probe = healthcheck;
    .first_byte_timeout = 60s;
}

backend app2 {
    .host = "10.20.0.22";
    .port = "8080";
    .probe = healthcheck;
}

acl purgers {
    "localhost";
    "10.20.0.0"/16;
    !"10.20.0.99";
}

sub vcl_init {
    new cluster = directors.round_robin();
    cluster.add_backend(app1);
    cluster.add_backend(app2);
}

sub vcl_recv {
    set req.backend_hint = cluster.backend();

    if (req.method == "PURGE") {
        if (client.ip !~ purgers) {
            return (synth(405, "Not allowed"));
        }
        return (purge);
    }
    if (req.url ~ "^/(admin|login|checkout)" || req.http.Authorization) {
        return (pass);
    }
    if (req.url ~ "\.(css|js|png|jpe?g|webp|woff2)(\?.*)?$") {
        unset req.http.Cookie;
    }
    /* Strip tracking parameters
       before hashing. */
    set req.url = regsuball(req.url, "[?&](utm_[a-z]+|fbclid)=[^&]*", "");
    std.log("recv: " + req.url);
    call normalize_host;
}

sub normalize_host {
    set req.http.Host = regsub(req.http.Host, ":[0-9]+$", "");
}

sub vcl_backend_response {
    if (beresp.status >= 500 && bereq.is_bgfetch) {
        return (abandon);
    }
    set beresp.ttl = 120s;
    set beresp.grace = 6h;
    if (bereq.url ~ "^/static/") {
        set beresp.ttl = 1w;
        set beresp.http.Cache-Control = "public, max-age=604800";
    }
}

sub vcl_deliver {
    if (obj.hits > 0) {
        set resp.http.X-Cache = "HIT";
    } else {
        set resp.http.X-Cache = "MISS";
    }
    unset resp.http.Via;
}

sub vcl_synth {
    set resp.http.Content-Type = "text/html; charset=utf-8";
    synthetic({"<!DOCTYPE html>
<html><body><h1>"} + resp.status + " " + resp.reason + {"</h1></body></html>
"});
    return (deliver);
}

C{
    #include <syslog.h>
    /* Log every restart. */
    static const char *tag = "varnish";
}C

sub vcl_hash {
    hash_data(req.url);
    hash_data("unclosed);
    return (lookup);
}
