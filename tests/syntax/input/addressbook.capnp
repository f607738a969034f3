@0xdbb9ad1f14bf0b36;  # unique file ID

using Cxx = import "/capnp/c++.capnp";
$Cxx.namespace("lexora::book");

using Common = import "common.capnp";
using Common.Timestamp;

# FIXME: phone numbers should be validated
struct Person {
  id @0 :UInt32;
  name @1 :Text;
  email @2 :Text;
  phones @3 :List(PhoneNumber);
  photo @4 :Data = 0x"89 50 4e 47";
  score @5 :Float64 = 0.5;
  nickname @6 :Text = "none \"yet\"";

  struct PhoneNumber {
    number @0 :Text;
    type @1 :Type;

    enum Type {
      mobile @0;
      home @1;
      work @2;
    }
  }

  employment :union {
    unemployed @7 :Void;
    employer @8 :Text;
    school @9 :Text;
    selfEmployed @10 :Void;
  }

  address :group {
    street @11 :Text;
    city @12 :Text;
    zip @13 :UInt16 = 12345;
  }
}

struct AddressBook {
  people @0 :List(Person);
  updated @1 :Common.Timestamp;
}

struct Map(Key, Value) {
  entries @0 :List(Entry);
  struct Entry {
    key @0 :Key;
    value @1 :Value;
  }
}

const defaultLimit :UInt32 = 100;
const origin :Person = (id = 0, name = "origin", phones = []);
const ratio :Float32 = inf;

annotation audited(struct, field) :Bool;

interface Directory extends(Common.Service) {
  lookup @0 (name :Text) -> (person :Person);
  list @1 (limit :UInt32 = 10) -> (people :List(Person)) $audited(true);
  watch @2 (callback :Watcher) -> ();

  interface Watcher {
    changed @0 (person :Person) -> ();
  }
}
