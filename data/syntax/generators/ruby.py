#!/usr/bin/env python3
"""Writes ruby.xml; the %-literal contexts are repetitive, so they are generated."""
import sys

from xmlgen import heredoc_rules, kw, write_with_percent_literals

lists = ""
lists += kw("keywords", "alias and BEGIN END ensure in not or rescue then undef self super defined?")
lists += kw("controlflow", "if elsif else unless when while until for break next redo retry return yield")
lists += kw("constants", "true false nil __FILE__ __LINE__ __ENCODING__ __dir__ __method__ __callee__")
lists += kw("imports", "require require_relative load autoload include extend prepend using")
lists += kw("builtins", """puts print p pp printf sprintf format gets putc raise fail loop lambda proc catch throw
  attr_accessor attr_reader attr_writer private public protected module_function private_constant
  public_constant private_class_method public_class_method define_method alias_method remove_method undef_method
  instance_variable_get instance_variable_set instance_variables respond_to? respond_to_missing? method_missing
  send public_send block_given? binding caller exit exit! abort at_exit sleep srand rand freeze frozen? tap
  instance_of? kind_of? is_a? object_id __send__ __id__
  refine warn system spawn trap""")

# %-literal kinds: (key, format, interpolates, letters)
kinds = [
    ("Str", "String", False, "qw"),
    ("IStr", "String", True, "QW"),
    ("Sym", "Symbol", False, "is"),
    ("ISym", "Symbol", True, "I"),
    ("Rx", "Regular Expression", True, "r"),
    ("Cmd", "Command", True, "x"),
]

# heredocs: <<~ and <<- allow an indented delimiter; a bare delimiter is upper case, not after a value
IDENT = r"[A-Za-z_]\w*"
heredoc_kinds = [
    ("HeredocIndentedRaw", r"(<<[~-](')(" + IDENT + ")')"),
    ("HeredocIndented", r'(<<[~-]("|`?)(' + IDENT + r")\2)"),
    ("HeredocRaw", r"(<<(')(" + IDENT + ")')"),
    ("Heredoc", r'(<<(?|(["`])(' + IDENT + r")\2|()([A-Z_][A-Z0-9_]*)\b))"),
]
opener = r"<<(?:[~-]?(?:'I'|\"I\"|`I`)|[~-]I|[A-Z_][A-Z0-9_]*\b)".replace("I", IDENT).replace('\\"', '"')
heredoc_openers, heredoc_contexts = heredoc_rules(heredoc_kinds, opener, r"(?<![\w)\]}])")

write_with_percent_literals(sys.argv[1], lists, kinds, r"[imxounse]", sys.stdout,
                            {"@HEREDOCOPENERS@": heredoc_openers, "@HEREDOCCONTEXTS@": heredoc_contexts})
