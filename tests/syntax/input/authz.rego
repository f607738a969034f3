# METADATA
# title: API authorisation
# description: Decides who may call which endpoint.
package httpapi.authz

import rego.v1
import data.roles
import input.request as req

# TODO: cache the token decoding
default allow := false

admins := {"alice", "bob"}

token := payload if {
	[_, payload, _] := io.jwt.decode(req.headers.authorization)
}

allow if {
	req.method == "GET"
	some role in user_roles
	role == "reader"
}

allow if {
	token.sub in admins
	not is_blocked(token.sub)
}

deny contains msg if {
	req.method == "DELETE"
	not token.sub in admins
	msg := sprintf("user %v may not delete %v", [token.sub, req.path])
}

user_roles contains role if {
	some assignment in roles.assignments
	assignment.user == token.sub
	role := assignment.role
}

is_blocked(user) if {
	data.blocklist[_] == user
}

expired if {
	time.now_ns() > token.exp * 1000000000
}

every_path_ok if {
	every p in req.paths {
		startswith(p, "/api/")
	}
}

paths := [p | some p in req.paths; count(p) > 3]
ratio := 0.75
limit := count(admins) + 10
raw := `C:\no\escapes\here`
escaped := "tab\tquote\"done"
greeting := $"hello {token.sub}!"

result := {"allow": allow, "deny": deny} with input.request.method as "GET"
level := "high" if { limit > 100 } else := "low"
