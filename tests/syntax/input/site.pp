# Main manifest of the indexer nodes.
# TODO: move the firewall rules into a profile
node 'index01.example.org', /^index\d+\.example\.org$/ {
  include role::indexer
}

node default {
  notify { 'unclassified node': }
}

class profile::indexer (
  String $version      = 'latest',
  Integer[1, 64] $workers = 4,
  Boolean $enable_tls  = true,
  Optional[Stdlib::Absolutepath] $data_dir = undef,
) inherits profile::params {

  $config_dir = '/etc/indexer'
  $real_dir = pick($data_dir, "${profile::params::base}/data")

  package { 'indexer':
    ensure => $version,
    before => File["${config_dir}/indexer.conf"],
  }

  file { $config_dir:
    ensure  => directory,
    owner   => 'indexer',
    mode    => '0750',
    recurse => true,
  }

  file { "${config_dir}/indexer.conf":
    ensure  => file,
    content => epp('profile/indexer.conf.epp', { 'workers' => $workers }),
    notify  => Service['indexer'],
  }

  service { 'indexer':
    ensure    => running,
    enable    => true,
    subscribe => Package['indexer'],
  }

  if $facts['os']['family'] == 'RedHat' and $workers > 8 {
    warning("Many workers on ${facts['networking']['fqdn']}: ${workers}")
  } elsif $::osfamily =~ /^(Debian|Ubuntu)$/ {
    $init = 'systemd'
  } else {
    fail('Unsupported platform')
  }

  $mode = $enable_tls ? {
    true    => 'https',
    default => 'http',
  }

  case $facts['kernel'] {
    'Linux': { $shell = '/bin/bash' }
    default: { $shell = '/bin/sh' }
  }

  ['index', 'cache'].each |String $dir| {
    file { "${real_dir}/${dir}": ensure => directory }
  }

  $motd = @("END"/L)
    Indexer ${version} on ${facts['hostname']}.
    Managed by Puppet \
    - do not edit.
    | END

  exec { 'reindex':
    command     => "/usr/bin/indexer --reindex --workers ${workers}",
    refreshonly => true,
    timeout     => 3600,
  }

  Package['indexer'] -> File[$config_dir] ~> Service['indexer']
  User <| groups == 'indexer' |>
}

define profile::vhost (String $docroot, Integer $port = 80) {
  /* One virtual host. */
  file { "/etc/nginx/sites-enabled/${title}.conf":
    content => template('profile/vhost.erb'),
  }
}
