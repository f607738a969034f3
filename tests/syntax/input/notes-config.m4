dnl notes-config.m4: generates notes.conf for each deployment.
dnl Usage: m4 -DSITE=berlin -DWORKERS=8 notes-config.m4 > notes.conf
dnl TODO: read the site list from sites.m4 instead of hard-coding it
divert(-1)
changecom(`//')

# Defaults, overridden with -D on the command line.
ifdef(`WORKERS', , `define(`WORKERS', `4')')
ifdef(`SITE', , `errprint(`SITE is not set
')m4exit(1)')

define(`upcase', `translit(`$1', `a-z', `A-Z')')
define(`quote_value', `"$1"')
define(`setting', `$1 = quote_value($2)')
pushdef(`PREFIX', `/srv/notes')

dnl A recursive macro: join(SEP, ARG...)
define(`join', `ifelse(`$#', `2', ``$2'',
  `ifelse(`$2', `', `', ``$2'_')$0(`$1', shift(shift($@)))')')

define(`forloop', `pushdef(`$1', `$2')_forloop($@)popdef(`$1')')
define(`_forloop',
       `$4`'ifelse($1, `$3', `', `define(`$1', incr($1))$0($@)')')

define(`CACHE_MB', eval(WORKERS * 64))
define(`HOSTNAME', esyscmd(`hostname -s | tr -d "\n"'))
define(`SITE_UPPER', upcase(SITE))
divert(0)dnl
// Generated for SITE_UPPER on HOSTNAME by __program__ (line __line__).
[server]
setting(`data_dir', PREFIX`/data')
setting(`log_dir', PREFIX/log)
workers = WORKERS
cache_mb = CACHE_MB
forloop(`i', 1, 3, `mirror_`'i = mirror`'i.SITE.example.com
')dnl
ifelse(SITE, `berlin', `timezone = Europe/Berlin', `timezone = UTC')

[search]
index_path = PREFIX/index
stemmer = ifelse(len(SITE), 0, `english', `german')
languages = join(`,', `de', `en', `fr')
version = substr(`2.4.0-rc1', 0, 5)
checksum = patsubst(`a1b2-c3d4', `-', `')
popdef(`PREFIX')dnl

# Brackets as quotes, the way Autoconf's M4sugar writes them:
changequote([,])dnl
define([banner], [# $1 for SITE, see [the manual]])dnl
banner([notes.conf])
changequote`'dnl
define(`footer', `# end of notes.conf')dnl
footer
include(`site-defaults.m4')dnl
sinclude(`local.m4')dnl
