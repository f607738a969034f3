/*
 * User directory service.
 * TODO: paginate listUsers before the 2.0 release.
 */
namespace cpp lexora.users
namespace java org.lexora.users
namespace py lexora.users
namespace * lexora.users

include "shared.thrift"
cpp_include "<unordered_map>"

# Hash comments are accepted too.
typedef i64 UserId
typedef map<string, list<string>> Groups

const i32 MAX_PAGE = 500
const double RATE = 1.5e-3
const string DEFAULT_ROLE = "viewer"
const list<string> ADMINS = ["root", 'ops']
const map<string, i32> LIMITS = {"free": 10, "pro": 0x400}

enum Role {
  VIEWER = 1,
  EDITOR = 2,
  ADMIN = 3   // owners only
}

/** A registered account. */
struct User {
  1: required UserId id,
  2: required string name,
  3: optional string email (go.tag = 'json:"email,omitempty"'),
  4: optional Role role = Role.VIEWER,
  5: optional set<i16> flags,
  6: optional binary avatar,
  7: optional bool active = true,
  -1: optional uuid legacyId
}

union Lookup {
  1: UserId byId
  2: string byName
}

exception NotFound {
  1: string message = "no such user\t(check the id)"
  2: i32 code
}

service UserDirectory extends shared.SharedService {
  User fetch(1: Lookup key) throws (1: NotFound missing),
  list<User> listUsers(1: i32 offset, 2: i32 limit = MAX_PAGE),
  oneway void touch(1: UserId id),
  void rename(1: UserId id, 2: string name) throws (1: NotFound nf)
} (deprecated = "use UserDirectory2")
