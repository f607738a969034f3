#!/usr/bin/env python3
"""Writes crystal.xml; the %-literal contexts are repetitive, so they are generated."""
import sys

from xmlgen import heredoc_rules, kw, write_with_percent_literals

lists = ""
lists += kw("keywords", "alias and as asm BEGIN END ensure in of out rescue then self super uninitialized with forall is_a? nil? responds_to? as? typeof sizeof instance_sizeof alignof instance_alignof offsetof pointerof verbatim private protected")
lists += kw("controlflow", "if elsif else unless when while until break next return yield select")
lists += kw("constants", "true false nil __FILE__ __LINE__ __DIR__ __END_LINE__")
lists += kw("imports", "require include extend")
lists += kw("builtins", """puts print p pp printf sprintf gets raise loop spawn sleep exit abort at_exit rand caller
  property property? property! getter getter? getter! setter class_property class_getter class_setter record
  def_equals def_hash def_equals_and_hash delegate forward_missing_to
  instance_variables method_missing previous_def debugger main""")

# %-literal kinds: (key, format, interpolates, letters)
kinds = [
    ("Str", "String", False, "qw"),
    ("IStr", "String", True, "Q"),
    ("Sym", "Symbol", False, "i"),
    ("Rx", "Regular Expression", True, "r"),
    ("Cmd", "Command", True, "x"),
]

# heredocs: <<-NAME and <<-"NAME" interpolate, <<-'NAME' does not
IDENT = r"[A-Za-z_]\w*"
heredoc_kinds = [
    ("HeredocIndentedRaw", r"(<<-(')(" + IDENT + ")')"),
    ("HeredocIndented", r'(<<-("?)(' + IDENT + r")\2)"),
]
heredoc_openers, heredoc_contexts = heredoc_rules(heredoc_kinds, r"<<-(?:'I'|(?:\"I\"|I))".replace("I", IDENT).replace('\\"', '"'))

write_with_percent_literals(sys.argv[1], lists, kinds, r"[imx]", sys.stdout,
                            {"@HEREDOCOPENERS@": heredoc_openers, "@HEREDOCCONTEXTS@": heredoc_contexts})
